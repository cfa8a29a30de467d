#include "generator/ui/focus_shade.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>

#include "ui/readable_colours.h"

namespace qel::tolvenar {
namespace {

QColor Mixed(const QColor& from, const QColor& to, int percent) {
    return QColor((from.red() * (100 - percent) + to.red() * percent) / 100,
                  (from.green() * (100 - percent) + to.green() * percent) / 100,
                  (from.blue() * (100 - percent) + to.blue() * percent) / 100);
}

struct Selection {
    QColor highlight;
    QColor text;
};

// The full highlight, darkened or lightened where the scheme's highlighted text is not readable on it.
Selection FocusedSelection(const QPalette& scheme, QPalette::ColorGroup group) {
    const QColor text = scheme.color(group, QPalette::HighlightedText);
    return {ui::ReadableHighlight(scheme.color(group, QPalette::Highlight), text), text};
}

// The highlight moved towards the list's background as far as it can go (at most halfway, at least a
// tenth, so it never looks like the full one) while it still stands out from the background as a mark
// and the list's text (or else the highlighted text) reads on it.
Selection PaleSelection(const QPalette& scheme, QPalette::ColorGroup group) {
    const QColor highlight = scheme.color(group, QPalette::Highlight);
    const QColor base = scheme.color(group, QPalette::Base);
    for (int percent = 50; percent >= 10; --percent) {
        const QColor pale = Mixed(highlight, base, percent);
        if (ui::ContrastRatio(pale, base) < ui::kMarkContrast)
            continue;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
            if (ui::ContrastRatio(scheme.color(group, role), pale) >= ui::kReadableContrast)
                return {pale, scheme.color(group, role)};
    }
    return FocusedSelection(scheme, group);
}

void Shade(QAbstractItemView* list, bool focused) {
    const QPalette scheme = QApplication::palette(list);
    QPalette shown = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Selection selection = focused ? FocusedSelection(scheme, group) : PaleSelection(scheme, group);
        shown.setColor(group, QPalette::Highlight, selection.highlight);
        shown.setColor(group, QPalette::HighlightedText, selection.text);
    }
    list->setPalette(shown);
}

// Shades the list again when it gains or loses the keyboard and when the application's scheme changes.
class FocusShade : public QObject {
  public:
    explicit FocusShade(QAbstractItemView* list) : QObject(list), list_(list) { Shade(list_, list_->hasFocus()); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_)
            return false;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            Shade(list_, event->type() == QEvent::FocusIn);
        if (event->type() == QEvent::ApplicationPaletteChange)
            Shade(list_, list_->hasFocus());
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
