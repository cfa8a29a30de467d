#include "ui/help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qel::ui {
namespace {

const char* const kContextProperty = "qelHelpContext";
const QSize kPreferredSize(640, 520);
// Room for the title bar and borders the desktop adds around the window.
const QSize kFrameAllowance(16, 48);

QToolButton* MakeNavigationButton(const QString& caption, const char* name, QKeySequence::StandardKey key,
                                  QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setShortcut(QKeySequence(key));
    button->setToolTip(caption + " (" + QKeySequence(key).toString(QKeySequence::NativeText) + ")");
    button->setEnabled(false);
    return button;
}

// The frame of a window of this size, put at `at` and pulled inside the area where it sticks out.
QPoint KeepInside(QPoint at, const QSize& frame, const QRect& area) {
    const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace

HelpViewer::HelpViewer(HelpBook book, QWidget* parent) : QWidget(parent, Qt::Window), book_(std::move(book)) {
    setObjectName("HelpViewer");
    setWindowTitle(book_.Title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    resize(kPreferredSize);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Made when help is first asked for: a text browser lays out its document as soon as it exists,
// which would lengthen every start of the program for a window most sessions never open.
QTextBrowser& HelpViewer::Browser() {
    if (browser_ != nullptr)
        return *browser_;
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    back_ = MakeNavigationButton(tr("Back"), "HelpBack", QKeySequence::Back, this);
    forward_ = MakeNavigationButton(tr("Forward"), "HelpForward", QKeySequence::Forward, this);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch();
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    browser_->setAccessibleName("Help text");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({book_.BaseUrl});
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addLayout(bar);
    column->addWidget(browser_);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    setFocusProxy(browser_);
    return *browser_;
}

void HelpViewer::ShowTopic(int context, const QWidget* from) {
    auto page = book_.Topics.find(context);
    if (page == book_.Topics.end())
        page = book_.Topics.find(0);
    currentTopic_ = page == book_.Topics.end() ? 0 : page->first;
    if (page != book_.Topics.end())
        Browser().setSource(QUrl(book_.BaseUrl + page->second));
    PlaceOnScreenOf(from != nullptr ? from : QApplication::activeWindow());
    show();
    raise();
    activateWindow();
    if (browser_ != nullptr)
        browser_->setFocus();
}

// A window already wholly on the program's screen stays where the player put it; otherwise it
// comes beside the asking window, or as near to it as the screen allows.
void HelpViewer::PlaceOnScreenOf(const QWidget* from) {
    QScreen* screen = from != nullptr ? from->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    if (isVisible() && area.contains(frameGeometry()))
        return;
    resize(size().boundedTo(area.size() - kFrameAllowance).expandedTo(QSize(200, 150)));
    const QSize frame = size() + kFrameAllowance;
    QPoint at = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (from != nullptr) {
        const QRect beside = from->window()->frameGeometry();
        at = beside.right() + 1 + frame.width() <= area.right() + 1 ? QPoint(beside.right() + 1, beside.top())
                                                                    : beside.topLeft() + QPoint(40, 40);
    }
    move(KeepInside(at, frame, area));
}

QString HelpViewer::CurrentPage() const {
    return browser_ == nullptr ? QString() : browser_->source().toString();
}

void SetHelpContext(QWidget* window, int context) {
    window->setProperty(kContextProperty, context);
}

int HelpContext(const QWidget* window) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        QVariant context = w->property(kContextProperty);
        if (context.isValid())
            return context.toInt();
    }
    return 0;
}

HelpKey::HelpKey(HelpViewer& viewer) : viewer_(viewer) {
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
    qApp->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() == &viewer_)
        return QObject::eventFilter(watched, event);
    // The key goes to the active window, so the window of the widget that received it is the one.
    viewer_.ShowTopic(HelpContext(widget->window()), widget->window());
    return true;
}

}  // namespace qel::ui
