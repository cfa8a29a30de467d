// The working state of the modify dialog: the player raises and lowers the rolled scores one point
// at a time, sees the points used up and the races and classes the changed scores allow, and
// keeps or abandons the changes. Every change goes straight into the session's character; Cancel
// puts back the character as it was at opening.
#pragma once

#include <array>
#include <string>

#include "generator/list_model.h"
#include "rules/model.h"

namespace qel::generator {

class GeneratorSession;

// Points still to spend, all spent, or more raised than lowered.
enum class PointsColour { ButtonText, DarkGreen, Red };

class ModifyState {
  public:
    explicit ModifyState(GeneratorSession& session);

    // "Str:  12": the name and the rolled score with one leading blank.
    std::string AbilityLabel(int ability) const;
    // "Points left: -2": the negative of the net change.
    std::string PointsText() const;
    PointsColour PointsTextColour() const;
    int NetChange() const { return netChange_; }
    // Names exactly as stored; item value = race or class index.
    const ListModel& Races() const { return races_; }
    const ListModel& Classes() const { return classes_; }

    void Decrease(int ability);
    void Increase(int ability);
    void ClickRace(int position);
    void ClickClass(int position);
    // May ask through the session's host; stays open on a refusal or a No.
    void Keep();
    void Cancel();
    bool Closed() const { return closed_; }

  private:
    void Refresh();
    void FillRaces();
    void RaceChosen();
    void FillClasses();

    GeneratorSession& session_;
    Character saved_;
    int netChange_ = 0;
    ListModel races_;
    ListModel classes_;
    bool closed_ = false;
};

}  // namespace qel::generator
