#include "ui/focus_when_shown.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace qel::ui {
namespace {

// Waits for the window's next Show, focuses the box and goes. A later call replaces an earlier
// one that is still waiting, so the last box asked for wins.
class FocusOnShow : public QObject {
  public:
    FocusOnShow(QWidget& window, QWidget& box) : QObject(&window), box_(&box) {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    static constexpr const char* kName = "focusOnShow";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            if (box_)
                box_->setFocus(Qt::TabFocusReason);
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWidget> box_;
};

}  // namespace

void FocusWhenShown(QWidget& window, QWidget& box) {
    if (window.isVisible()) {
        box.setFocus(Qt::TabFocusReason);
        return;
    }
    delete window.findChild<FocusOnShow*>(FocusOnShow::kName, Qt::FindDirectChildrenOnly);
    new FocusOnShow(window, box);
}

}  // namespace qel::ui
