/*
 * Breaks a text into word-wrapped lines with QTextLayout, keeping at most a set number and eliding
 * the last when more remain. The label runs this again on every new text and every resize, and
 * shows the whole text as a tooltip only when it was cut.
 */
#include "generator/ui/fitted_label.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace qel::tolvenar {
namespace {

constexpr int kNarrowestWidth = 80;

}  // namespace

FittedLines FitToLines(const QString& text, const QFont& font, int width, int maxLines) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    FittedLines fitted;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (static_cast<int>(lines.size()) == maxLines - 1) {
            // The last line holds the rest, cut short when it does not fit.
            const QString rest = text.mid(line.textStart()).trimmed();
            const QString shown = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            fitted.Cut = shown != rest;
            lines << shown;
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    fitted.Text = lines.join('\n');
    return fitted;
}

// At least one line, so a zero or negative count still shows text.
FittedLabel::FittedLabel(int maxLines, QWidget* parent) : QLabel(parent), maxLines_(std::max(1, maxLines)) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FittedLabel::SetWholeText(const QString& text) {
    whole_ = text;
    Fit();
}

QSize FittedLabel::sizeHint() const {
    return QSize(kNarrowestWidth, fontMetrics().lineSpacing() * maxLines_ + 2 * margin());
}

QSize FittedLabel::minimumSizeHint() const {
    return sizeHint();
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void FittedLabel::Fit() {
    const FittedLines fitted = FitToLines(whole_, font(), std::max(1, contentsRect().width()), maxLines_);
    setText(fitted.Text);
    setToolTip(fitted.Cut ? whole_ : QString());
}

}  // namespace qel::tolvenar
