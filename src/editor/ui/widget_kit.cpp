#include "editor/ui/widget_kit.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>

namespace qel::editor::ui {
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

}  // namespace

QString IndexedName(const char* name, int index) {
    return QString("%1_%2").arg(name).arg(index);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr)
        label->setObjectName(name);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void SelectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, true));
}

void KeepCursorOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, false));
}

void MakeFixedDialog(QDialog& dialog, const char* name, const QString& caption) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setModal(true);
}

void FixSize(QWidget& window) {
    if (window.layout() != nullptr)
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.setFixedSize(window.sizeHint());
}

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string FromQt(const QString& text) {
    return text.toStdString();
}

}  // namespace qel::editor::ui
