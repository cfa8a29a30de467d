// The working state of the two dialogs that choose how the next Reroll rolls: the rolling-method
// dialog and the roll-for dialog that picks the race and class "Roll for outcome" rolls.
#pragma once

#include <string>

#include "generator/list_model.h"

namespace qel::generator {

class GeneratorSession;

inline constexpr int kMethodCount = 7;

// "PHB Method I" ... "Roll for outcome", and the description shown for each.
const char* MethodCaption(int method);
const char* MethodDescription(int method);

class RollingMethodState {
  public:
    // Opening: the method in force is marked and the revert box mirrors the menu's check mark.
    explicit RollingMethodState(GeneratorSession& session);

    int Marked() const { return marked_; }
    std::string Description() const { return MethodDescription(marked_); }
    bool RevertTicked() const { return revert_; }

    void ClickOption(int method);
    void SetRevert(bool ticked) { revert_ = ticked; }
    // OK: the marked method and the revert option take effect; nothing is rolled.
    void Ok();
    void Cancel() { closed_ = true; }
    bool Closed() const { return closed_; }
    // Whether OK chose "Roll for outcome", after which the roll-for dialog opens at once.
    bool OpensRollFor() const { return opensRollFor_; }

  private:
    GeneratorSession& session_;
    int marked_;
    bool revert_;
    bool closed_ = false;
    bool opensRollFor_ = false;
};

class RollForState {
  public:
    // Opening: every race by its name as stored, nothing selected, no classes, Done disabled.
    explicit RollForState(GeneratorSession& session);

    const ListModel& Races() const { return races_; }
    // "Any class" (item value -1) and the classes the selected race allows, names as stored.
    const ListModel& Classes() const { return classes_; }
    // Once a class entry is clicked, unless no roll can give the race with that class.
    bool DoneEnabled() const { return doneEnabled_; }

    void ClickRace(int position);
    void ClickClass(int position);
    void Done();
    // Cancel gives up "Roll for outcome": the next Reroll is a Method I roll.
    void Cancel();
    bool Closed() const { return closed_; }

  private:
    void ListClassesForRace();

    GeneratorSession& session_;
    ListModel races_;
    ListModel classes_;
    bool doneEnabled_ = false;
    bool closed_ = false;
};

}  // namespace qel::generator
