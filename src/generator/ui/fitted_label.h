// A label for a text of any length, such as the name of a rules set read from a file: the text is
// broken into lines as wide as the label (between words where it can, inside a word too long for
// a line), at most a set number of them; a text that needs more ends its last line in an
// ellipsis, and the tooltip then holds it whole. Its text is always plain.
#pragma once

#include <QLabel>

namespace qel::tolvenar {

// The text broken into lines no wider than width, at most maxLines of them, joined by line feeds.
struct FittedLines {
    QString Text;
    bool Cut = false;  // the text needed more lines and was cut short
};
FittedLines FitToLines(const QString& text, const QFont& font, int width, int maxLines);

class FittedLabel : public QLabel {
  public:
    FittedLabel(int maxLines, QWidget* parent);

    void SetWholeText(const QString& text);
    QString WholeText() const { return whole_; }

    // Narrow enough to take the room its row gives it, tall enough for all its lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();

    int maxLines_;
    QString whole_;
};

}  // namespace qel::tolvenar
