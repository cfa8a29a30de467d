#include "generator/ui/details_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/ui/help_topics.h"
#include "generator/ui/twips.h"
#include "ui/dialog_frame.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

// Lines wider than the screen allows wrap; each then takes as many lines as wrapping gives it.
int ShownLineCount(const QString& line, const QFont& font, int width) {
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int count = 0;
    layout.beginLayout();
    for (QTextLine shown = layout.createLine(); shown.isValid(); shown = layout.createLine()) {
        shown.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return std::max(1, count);
}

// The box has no scroll bar a player could use (it is disabled), so it grows past its usual size
// until every line of a long sheet, such as a thief's, shows whole; at most as wide as the screen
// leaves room for, where a line too long for it (a long class name at a large text size) wraps.
QSize DetailsSize(QPlainTextEdit& box, int widestAllowed) {
    box.ensurePolished();  // the font the box will draw with is settled only then
    const QFontMetrics metrics(box.font());
    const QStringList lines = box.toPlainText().split('\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * (box.frameWidth() + static_cast<int>(box.document()->documentMargin())) + 8;
    const int width = std::min(std::max(380, widest + margins), std::max(380, widestAllowed));
    int shownLines = 0;
    for (const QString& line : lines)
        shownLines += ShownLineCount(line, box.font(), width - margins);
    if (widest + margins > width)
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return {width, std::max(330, shownLines * metrics.lineSpacing() + margins)};
}

// The room a window has on the screen of the window it opens from, less what its frame takes.
int ScreenWidthFor(const QWidget* window) {
    constexpr int kFrameAllowance = 40;
    const QScreen* screen =
        window != nullptr && window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() - kFrameAllowance : 1240;
}

}  // namespace

DetailsDialog::DetailsDialog(const std::string& text, QWidget* mainWindow)
    : QDialog(mainWindow), detailsBox_(new QPlainTextEdit(this)) {
    ui::MakeFixedDialog(*this, "frmDetails", tr("Character details"), kHelpCharacterSheet, Qt::WindowModal);
    detailsBox_->setObjectName("txtDetails");
    detailsBox_->setPlainText(ui::ToQt(text).replace("\r\n", "\n"));
    detailsBox_->setReadOnly(true);
    // Disabled, so the text can be neither edited nor selected; it stays readable.
    QPalette readable = detailsBox_->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    readable.setColor(QPalette::Disabled, QPalette::Base, readable.color(QPalette::Active, QPalette::Base));
    detailsBox_->setPalette(readable);
    detailsBox_->setEnabled(false);
    // Sized to its text below, so lines never wrap and no scroll bar takes room from them.
    detailsBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    detailsBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsBox_->setFixedSize(DetailsSize(*detailsBox_, ScreenWidthFor(mainWindow)));
    detailsBox_->installEventFilter(this);
    // F1 is taken by the program's help key before any window sees it; this window closes on every
    // key, F1 included, so it watches for F1 ahead of the help key.
    qApp->installEventFilter(this);
    detailsBox_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(detailsBox_);
    ui::FixSize(*this);

    if (mainWindow != nullptr) {
        const double dpi = LogicalDpi(mainWindow);
        move(mainWindow->frameGeometry().topLeft() + QPoint(TwipsToPixels(1245, dpi), TwipsToPixels(1185, dpi)));
    }
}

QString DetailsDialog::Text() const {
    return detailsBox_->toPlainText();
}

void DetailsDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    accept();
}

void DetailsDialog::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    accept();
}

DetailsDialog::~DetailsDialog() {
    qApp->removeEventFilter(this);
}

// Clicks on the text reach the window.
bool DetailsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!isVisible() || widget == nullptr || widget->window() != this)
            return false;
        helpAsked_ = true;
        accept();
        return true;
    }
    if (watched != detailsBox_ && watched != detailsBox_->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qel::tolvenar
