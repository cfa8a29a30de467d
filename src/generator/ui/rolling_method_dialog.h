// dlgRollingMethod: the seven methods, the description of the marked one, and the revert option.
#pragma once

#include <QDialog>
#include <array>

#include "generator/rolling_method_state.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace qel::tolvenar {

class RollingMethodDialog : public QDialog {
    Q_OBJECT

  public:
    RollingMethodDialog(generator::RollingMethodState& choice, QWidget* parent);

  public slots:
    void reject() override;

  private:
    void Render();

    generator::RollingMethodState& choice_;
    std::array<QRadioButton*, generator::kMethodCount> methodButtons_{};
    QLabel* methodLabel_;
    QCheckBox* revertRollBox_;
};

}  // namespace qel::tolvenar
