// The working state of the roll-for dialog, which picks the race and class "Roll for outcome"
// rolls. The clicks choose a target; the session takes it once the dialog has closed, by Done or by
// Cancel, which also gives up "Roll for outcome".
#pragma once

#include "generator/list_model.h"
#include "rules/model.h"

namespace qel::generator {

class RollForState {
  public:
    // Opening: every race by its name as stored, nothing selected, no classes, Done disabled. The
    // target starts as the one in force.
    RollForState(const GameSystem& rules, int race, int cls);

    const GameSystem& Rules() const { return rules_; }
    const ListModel& Races() const { return races_; }
    // "Any class" (item value -1) and the classes the selected race allows, names as stored.
    const ListModel& Classes() const { return classes_; }
    // Once a class entry is clicked, unless no roll can give the race with that class.
    bool DoneEnabled() const { return doneEnabled_; }
    // The target as the clicks left it: a race index, and a class index or kNone for any class.
    int Race() const { return race_; }
    int Class() const { return class_; }

    void ClickRace(int position);
    void ClickClass(int position);
    void Done();
    // Cancel gives up "Roll for outcome": the next Reroll is a Method I roll.
    void Cancel();
    bool Closed() const { return closed_; }
    // Closed by Done: "Roll for outcome" stays the rolling method.
    bool Completed() const { return completed_; }

  private:
    void ListClassesForRace();

    const GameSystem& rules_;
    ListModel races_;
    ListModel classes_;
    int race_;
    int class_;
    bool doneEnabled_ = false;
    bool closed_ = false;
    bool completed_ = false;
};

}  // namespace qel::generator
