// A list box from which the player picks one entry, shared by the lists of both programs.
#pragma once

#include <QListWidget>

namespace qel::ui {

// Once the player has chosen an entry, exactly one stays chosen: a click below the entries,
// Ctrl+click and Ctrl+Space, which would empty the list, leave the choice as it was, so what a
// window acts on always matches what it shows. A choice can only be moved to another entry.
//
// A list reached with Tab highlights an entry without choosing it. Until an entry is chosen, the
// first arrow key chooses the highlighted entry (the first one when none is highlighted) instead
// of moving past it, so a list of one entry can be chosen from the keyboard; Home, End, Page Up
// and Page Down choose the entry they move to, also when they cannot move. The list shows where the
// keyboard is as every list of the suite does (focus_mark.h).
class SingleChoiceList : public QListWidget {
  public:
    explicit SingleChoiceList(QWidget* parent);

    // The selected row, or -1; a row that merely has the keyboard cursor does not count.
    int SelectedRow() const;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qel::ui
