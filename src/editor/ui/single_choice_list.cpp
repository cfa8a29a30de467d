#include "editor/ui/single_choice_list.h"

#include <QKeyEvent>
#include <algorithm>
#include <iterator>

#include "editor/ui/widget_kit.h"

namespace qel::quillorn {

SingleChoiceList::SingleChoiceList(QWidget* parent, const char* name) : ui::SingleChoiceList(parent) {
    setObjectName(name);
}

void SingleChoiceList::ShowNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names)
        addItem(ToQt(name));
    setCurrentRow(-1);
}

void SingleChoiceList::ShowNamesKeepingSelection(const std::vector<std::string>& names) {
    int selected = SelectedRow();
    ShowNames(names);
    if (selected >= 0 && selected < count())
        setCurrentRow(selected);
}

// A list reached with Tab highlights an entry without picking it. An arrow key that cannot move
// the highlight (Up on the first entry, any arrow in a list of one) picks the highlighted entry,
// so that the arrows always pick something.
void SingleChoiceList::keyPressEvent(QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && enterAction_) {
        enterAction_();
        return;
    }
    QListWidget::keyPressEvent(event);
    static const int kMovingKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                      Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    bool moving = std::find(std::begin(kMovingKeys), std::end(kMovingKeys), event->key()) != std::end(kMovingKeys);
    if (moving && SelectedRow() < 0 && currentRow() >= 0)
        setCurrentRow(currentRow());
}

}  // namespace qel::quillorn
