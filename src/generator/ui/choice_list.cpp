#include "generator/ui/choice_list.h"

#include <QApplication>

namespace qel::tolvenar {
namespace {

// Halfway between the list's background and the highlight.
QColor Paler(const QColor& highlight, const QColor& base) {
    return QColor((highlight.red() + base.red()) / 2, (highlight.green() + base.green()) / 2,
                  (highlight.blue() + base.blue()) / 2);
}

}  // namespace

ChoiceList::ChoiceList(const QString& objectName, QWidget* parent) : ui::SingleChoiceList(parent) {
    setObjectName(objectName);
    connect(this, &QListWidget::itemSelectionChanged, this, &ChoiceList::SelectionChanged);
    ShowFocus(false);
}

void ChoiceList::SelectionChanged() {
    const int row = SelectedRow();
    if (row >= 0)
        emit Chosen(row);
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
    ShowFocus(true);
    ui::SingleChoiceList::focusInEvent(event);
}

void ChoiceList::focusOutEvent(QFocusEvent* event) {
    ShowFocus(false);
    ui::SingleChoiceList::focusOutEvent(event);
}

void ChoiceList::ShowFocus(bool focused) {
    const QPalette standard = QApplication::palette(this);
    QPalette shown = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = standard.color(group, QPalette::Highlight);
        shown.setColor(group, QPalette::Highlight,
                       focused ? highlight : Paler(highlight, standard.color(group, QPalette::Base)));
        shown.setColor(group, QPalette::HighlightedText,
                       standard.color(group, focused ? QPalette::HighlightedText : QPalette::Text));
    }
    setPalette(shown);
}

}  // namespace qel::tolvenar
