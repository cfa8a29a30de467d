// The fit of a window's text at any text size (FitFaults, declared in accessibility_checks.h).
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <algorithm>

#include "accessibility_checks.h"

namespace qel::accessibility {

namespace {

QString Describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

QStringList Lines(const QString& text) {
    return text.split('\n');
}

// The width a single-line caption needs, without its access-key ampersands when it has them.
int CaptionWidth(const QFontMetrics& metrics, const QString& caption) {
    int widest = 0;
    for (const QString& line : Lines(QString(caption).replace("&&", "\x01").remove('&').replace('\x01', '&')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QStringList LineBreakPieces(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        pieces << text.mid(start, at - start).trimmed();
        start = at;
    }
    return pieces;
}

void CheckLabelFits(const QLabel& label, QStringList& faults) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text()))
        return;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) {
        // Lines break only where the text allows (after a blank, a slash, a hyphen): a piece between
        // two such places that is wider than the label is cut.
        for (const QString& word : LineBreakPieces(label.text()))
            if (label.fontMetrics().horizontalAdvance(word) > room.width())
                faults << Describe(label) + QString(": the word \"%1\" is wider than the label").arg(word);
        if (label.heightForWidth(label.width()) > label.height())
            faults << Describe(label) + QString(": wrapped text needs %1 px of height, has %2")
                                            .arg(label.heightForWidth(label.width()))
                                            .arg(label.height());
        return;
    }
    const QString shown = label.buddy() != nullptr ? label.text() : QString(label.text()).replace("&", "&&");
    const int needed = CaptionWidth(label.fontMetrics(), shown);
    if (needed > room.width())
        faults << Describe(label) +
                      QString(": text \"%1\" needs %2 px, has %3").arg(label.text()).arg(needed).arg(room.width());
}

// The width a button needs to show its caption: a push button its caption and the style's margins
// (the style's wider preferred width of a push button cuts nothing), other buttons their size hint.
int CaptionRoom(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button) == nullptr || !button.icon().isNull())
        return button.sizeHint().width();
    const QStyle* style = button.style();
    return CaptionWidth(button.fontMetrics(), button.text()) + style->pixelMetric(QStyle::PM_ButtonMargin) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

// A number box shows its number whole; a box of words scrolls its text, as a text area does.
void CheckNumberBoxFits(const QLineEdit& box, QStringList& faults) {
    static const QRegularExpression number(R"(^\s*[-+]?\d+\s*$)");
    if (box.echoMode() != QLineEdit::Normal || !number.match(box.text()).hasMatch())
        return;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    // Inside its frame the box keeps two pixels free each side, and one for the cursor.
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const int room = contents.marginsRemoved(box.textMargins()).width() - 2 * 2 - 1;
    const int needed = box.fontMetrics().horizontalAdvance(box.text());
    if (needed > room)
        faults << Describe(box) + QString(": number \"%1\" needs %2 px, has %3").arg(box.text()).arg(needed).arg(room);
}

}  // namespace

QStringList FitFaults(QWidget& window, QSize screen) {
    QStringList faults;
    if (window.frameGeometry().width() > screen.width() || window.frameGeometry().height() > screen.height())
        faults << Describe(window) + QString(": %1x%2 does not fit a %3x%4 screen")
                                         .arg(window.frameGeometry().width())
                                         .arg(window.frameGeometry().height())
                                         .arg(screen.width())
                                         .arg(screen.height());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            CheckLabelFits(*label, faults);
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            CheckNumberBoxFits(*box, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button != nullptr && !button->text().isEmpty() && button->width() < CaptionRoom(*button))
            faults << Describe(*button) +
                          QString(": caption needs %1 px, has %2").arg(CaptionRoom(*button)).arg(button->width());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget);
                 frame != nullptr && CaptionWidth(frame->fontMetrics(), frame->title()) > frame->width())
            faults << Describe(*frame) + ": title wider than the frame";
    }
    return faults;
}

}  // namespace qel::accessibility
