// A list box from which the player picks one entry. Whatever moves the selection (a click, the
// arrows, Space, Home and End, a typed letter) announces the entry now chosen; and once an entry is
// chosen the player cannot empty the list's selection (Ctrl+click and Ctrl+Space leave it as it was),
// so what the window acts on always matches what it shows.
#pragma once

#include <QListWidget>

namespace qel::tolvenar {

class ChoiceList : public QListWidget {
    Q_OBJECT

  public:
    explicit ChoiceList(const QString& objectName, QWidget* parent);

    // The selected row, or -1; the row that merely has the keyboard cursor does not count.
    int SelectedRow() const;

  signals:
    // The player selected this row. Refills from code (under a signal blocker) announce nothing.
    void Chosen(int row);

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

  private:
    void SelectionChanged();
};

}  // namespace qel::tolvenar
