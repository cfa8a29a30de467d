/*
 * Gives the shared single-choice list an object name and an empty-list notice, and adds the
 * name-loading and Enter behaviour. ShowNames rebuilds the entries with no selection, and the
 * keeping variant restores the previous row only if that row still exists.
 */
#include "editor/ui/single_choice_list.h"

#include <QKeyEvent>

#include "editor/ui/widget_kit.h"
#include "ui/empty_list.h"

namespace qel::quillorn {

SingleChoiceList::SingleChoiceList(QWidget* parent, const char* name) : ui::SingleChoiceList(parent) {
    setObjectName(name);
    ui::SayWhenEmpty(*this);
}

void SingleChoiceList::ShowNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names)
        addItem(ToQt(name));
    // The -1 clears the current row that clear() and addItem may leave behind, so a fresh list
    // shows no choice.
    setCurrentRow(-1);
}

void SingleChoiceList::ShowNamesKeepingSelection(const std::vector<std::string>& names) {
    int selected = SelectedRow();
    ShowNames(names);
    // The old position is kept only if it still exists; e.g. row 4 selected with only 3 new names
    // leaves nothing selected.
    if (selected >= 0 && selected < count())
        setCurrentRow(selected);
}

// Enter runs the list's action; every other key, the arrows included, is the shared list's.
void SingleChoiceList::keyPressEvent(QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Without an action, Enter falls through to the base list, which lets it reach the window's
    // default button.
    if (enter && enterAction_) {
        enterAction_();
        return;
    }
    ui::SingleChoiceList::keyPressEvent(event);
}

}  // namespace qel::quillorn
