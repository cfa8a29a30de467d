// dlgColours: thirteen swatches in a column, a press on one (or Space on the framed one) sets the
// colour of the chosen target; a preview; Default, Apply, Cancel and Done.
#pragma once

#include <QDialog>
#include <array>

#include "generator/colours_state.h"

class QCheckBox;
class QColor;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qel::tolvenar {

class SwatchColumn;

class ColoursDialog : public QDialog {
    Q_OBJECT

  public:
    ColoursDialog(generator::ColoursState& choice, QWidget* parent);

    // Presses are measured in twips from the dialog's top-left corner.
    QPoint TwipsToPoint(double x, double y) const;

  public slots:
    void reject() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QWidget* BuildControls();
    void RefreshPreview();
    // The contrast of the chosen colours, with a warning in words below 4.5:1.
    void ShowContrast(const QColor& back, const QColor& scores, const QColor& text);

    generator::ColoursState& choice_;
    std::array<QRadioButton*, 3> colourButtons_{};
    QCheckBox* boldBox_;
    QLabel* scoreSample_;
    QLabel* textSample_;
    QLabel* contrast_ = nullptr;
    SwatchColumn* swatches_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

}  // namespace qel::tolvenar
