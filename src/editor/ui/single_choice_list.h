// A list from which the user picks one entry: the race and class lists of the main window, a
// race's classes and the class picker.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace qel::editor::ui {

// Every way of picking an entry (a click, the arrow keys, Home and End, a typed letter, Space)
// selects it as a click does. Once an entry is picked, nothing the user does empties the
// selection: Ctrl+click and Ctrl+Space on the selected entry, and a click beside the entries,
// leave it selected, because the
// buttons beside the list act on the selected entry and "none" is not a choice the user can see.
class SingleChoiceList : public QListWidget {
  public:
    SingleChoiceList(QWidget* parent, const char* name);

    // The selected row, or -1 when no entry is selected (a highlighted but unselected row, as
    // after the list gets the focus, counts for nothing).
    int SelectedRow() const;

    // Enter (or Return) in the list runs the action, as a double-click on an entry does; without
    // an action the key goes on to the window's default button.
    void SetEnterAction(std::function<void()> action) { enterAction_ = std::move(action); }

    // Shows the names in order, with no entry selected.
    void ShowNames(const std::vector<std::string>& names);

    // Shows the names in order, keeping the entry at the selected position selected (an entry
    // renamed or added elsewhere leaves the user's choice where it was).
    void ShowNamesKeepingSelection(const std::vector<std::string>& names);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

  private:
    std::function<void()> enterAction_;
};

}  // namespace qel::editor::ui
