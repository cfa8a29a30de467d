// A list box from which the player picks one entry. Whatever moves the selection (a click, the
// arrows, Space, Home and End, a typed letter) announces the entry now chosen; once chosen, an
// entry stays chosen as in every single-choice list of the suite.
// Where the keyboard is shows as in every list of the suite (ui/focus_mark.h).
#pragma once

#include "ui/single_choice_list.h"

namespace qel::tolvenar {

class ChoiceList : public ui::SingleChoiceList {
    Q_OBJECT

  public:
    explicit ChoiceList(const QString& objectName, QWidget* parent);

  signals:
    // The player selected this row. Refills from code (under a signal blocker) announce nothing.
    void Chosen(int row);

  private:
    void SelectionChanged();
};

}  // namespace qel::tolvenar
