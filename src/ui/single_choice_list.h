// A list box from which the player picks one entry, shared by the lists of both programs.
#pragma once

#include <QListWidget>

namespace qel::ui {

// Once the player has chosen an entry, exactly one stays chosen: a click below the entries,
// Ctrl+click and Ctrl+Space, which would empty the list, leave the choice as it was, so what a
// window acts on always matches what it shows. A choice can only be moved to another entry.
class SingleChoiceList : public QListWidget {
  public:
    explicit SingleChoiceList(QWidget* parent);

    // The selected row, or -1; a row that merely has the keyboard cursor does not count.
    int SelectedRow() const;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
};

}  // namespace qel::ui
