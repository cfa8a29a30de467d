#include "editor/ui/widget_kit.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QTimer>

#include "ui/focus_mark.h"

namespace qel::quillorn {
namespace {

// What a box does with its text when it gains the focus. Either way it acts again once the event
// queue has run, after the mouse press that gave the focus has placed the cursor.
class FocusFilter : public QObject {
  public:
    FocusFilter(QLineEdit* box, bool selectAll) : QObject(box), selectAll_(selectAll) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            if (selectAll_) {
                box->selectAll();
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            } else {
                QTimer::singleShot(0, box, [box] { box->deselect(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool selectAll_;
};

// Sends a frame's access key to one control of the frame.
class AccessKeyFilter : public QObject {
  public:
    AccessKeyFilter(QObject* frame, QWidget* target) : QObject(frame), target_(target) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        target_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

  private:
    QWidget* target_;
};

}  // namespace

QString SpokenCaption(QString caption) {
    caption.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
    caption = caption.trimmed();
    if (caption.endsWith(':'))
        caption.chop(1);
    return caption.trimmed();
}

void WrapLongName(QLabel* label) {
    constexpr int kCharactersPerLine = 24;
    label->setWordWrap(true);
    label->setMaximumWidth(label->fontMetrics().averageCharWidth() * kCharactersPerLine);
}

void FinishWindow(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() != nullptr && label->buddy()->accessibleName().isEmpty())
            label->buddy()->setAccessibleName(SpokenCaption(label->text()));
    for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>())
        ui::ShowFocusMark(*list);
    FixSize(window);
}

void SelectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, true));
}

void KeepCursorOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, false));
}

void AccessKeyGoesTo(QGroupBox* frame, QWidget* first) {
    frame->installEventFilter(new AccessKeyFilter(frame, first));
}

}  // namespace qel::quillorn
