#include "ui/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qel::ui {
namespace {

const char* const kContextProperty = "qelHelpContext";

}  // namespace

HelpViewer::HelpViewer(HelpBook book, QWidget* parent) : QWidget(parent, Qt::Window), book_(std::move(book)) {
    setObjectName("HelpViewer");
    setWindowTitle(book_.Title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(640, 520);
}

// Made when help is first asked for: a text browser lays out its document as soon as it exists,
// which would lengthen every start of the program for a window most sessions never open.
QTextBrowser& HelpViewer::Browser() {
    if (browser_ == nullptr) {
        browser_ = new QTextBrowser(this);
        browser_->setObjectName("HelpText");
        browser_->setOpenLinks(true);
        browser_->setOpenExternalLinks(false);
        browser_->setSearchPaths({book_.BaseUrl});
        layout()->addWidget(browser_);
    }
    return *browser_;
}

void HelpViewer::ShowTopic(int context) {
    auto page = book_.Topics.find(context);
    if (page == book_.Topics.end())
        page = book_.Topics.find(0);
    currentTopic_ = page == book_.Topics.end() ? 0 : page->first;
    if (page != book_.Topics.end())
        Browser().setSource(QUrl(book_.BaseUrl + page->second));
    show();
    raise();
    activateWindow();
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
    viewer_.ShowTopic(HelpContext(widget->window()));
    return true;
}

}  // namespace qel::ui
