// The colours dialog's palette: thirteen swatches in a column and the marker on the swatch of the
// colour being set. A mouse press picks the swatch under it, measured in twips from the dialog's
// corner, which is also this widget's corner. From the keyboard, Up, Down, Home and End move a dotted
// frame over the swatches, and Space picks the framed one; Enter is left to the dialog, whose
// default button is Done.
#pragma once

#include <QWidget>

namespace qel::generator {
class ColoursState;
}

namespace qel::tolvenar {

// The resolution the palette's twips are drawn and measured at: the screen's, or less where the
// screen's would make the column taller than the screen leaves room for (large text set through
// the resolution).
double SwatchDpi(const QWidget* dialog);

class SwatchColumn : public QWidget {
    Q_OBJECT

  public:
    SwatchColumn(generator::ColoursState& choice, QWidget* dialog);

    // Puts the keyboard frame on the swatch of the colour being set.
    void FollowTarget();

    // What a screen reader says of swatch i: its colour ("navy #000080", a scheme's colour named
    // as such) and the colours being set that are it ("Background, Other text").
    QString SwatchName(int swatch) const;
    QString SwatchRoles(int swatch) const;
    // The swatch the keyboard frame is on, and the one chosen for the colour being set.
    int Highlighted() const { return highlighted_; }
    int Chosen() const;
    QRect SwatchRect(int swatch) const;
    // Tells assistive technology which colour the column now sets and which swatch is framed.
    void Announce();

  signals:
    void Picked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect RectAt(int topTwips) const;

    generator::ColoursState& choice_;
    int highlighted_ = 0;
};

}  // namespace qel::tolvenar
