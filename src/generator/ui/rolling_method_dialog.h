// dlgRollingMethod: the seven methods, the description of the marked one, and the revert option.
#pragma once

#include <QDialog>
#include <array>

#include "generator/method_choice.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace qel::tolvenar {

class RollingMethodDialog : public QDialog {
    Q_OBJECT

  public:
    RollingMethodDialog(gen::RollingMethodChoice& choice, QWidget* parent);

  public slots:
    void reject() override;

  private:
    void Render();

    gen::RollingMethodChoice& choice_;
    std::array<QRadioButton*, gen::kMethodCount> radMethod_{};
    QLabel* lblMethod_;
    QCheckBox* chkRevertRoll_;
};

}  // namespace qel::tolvenar
