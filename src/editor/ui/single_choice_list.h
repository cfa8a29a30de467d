// A list from which the user picks one entry: the race and class lists of the main window, a
// race's classes and the class picker.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/single_choice_list.h"

namespace qel::quillorn {

// Every way of picking an entry (a click, the arrow keys, Home and End, a typed letter, Space)
// selects it as a click does, and a picked entry stays picked as in the suite's shared list: the
// buttons beside the list act on the selected entry and "none" is not a choice the user can see.
class SingleChoiceList : public ui::SingleChoiceList {
  public:
    SingleChoiceList(QWidget* parent, const char* name);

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

  private:
    std::function<void()> enterAction_;
};

}  // namespace qel::quillorn
