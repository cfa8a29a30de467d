#include "generator/ui/focus_shade.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>

namespace qel::tolvenar {
namespace {

// Halfway between the list's background and the highlight.
QColor Paler(const QColor& highlight, const QColor& base) {
    return QColor((highlight.red() + base.red()) / 2, (highlight.green() + base.green()) / 2,
                  (highlight.blue() + base.blue()) / 2);
}

void Shade(QAbstractItemView* list, bool focused) {
    const QPalette standard = QApplication::palette(list);
    QPalette shown = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = standard.color(group, QPalette::Highlight);
        shown.setColor(group, QPalette::Highlight,
                       focused ? highlight : Paler(highlight, standard.color(group, QPalette::Base)));
        shown.setColor(group, QPalette::HighlightedText,
                       standard.color(group, focused ? QPalette::HighlightedText : QPalette::Text));
    }
    list->setPalette(shown);
}

class FocusShade : public QObject {
  public:
    explicit FocusShade(QAbstractItemView* list) : QObject(list), list_(list) { Shade(list_, list_->hasFocus()); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            Shade(list_, event->type() == QEvent::FocusIn);
        return false;
    }

  private:
    QAbstractItemView* list_;
};

}  // namespace

void ShadeSelectionByFocus(QAbstractItemView* list) {
    list->installEventFilter(new FocusShade(list));
}

}  // namespace qel::tolvenar
