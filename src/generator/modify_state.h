// The working state of the modify dialog: the player raises and lowers the rolled scores one point
// at a time, sees the points used up and the races and classes the changed scores allow, and
// keeps or abandons the changes. The dialog changes a working copy of the character, judged under
// the rules in force; when it closes by Keep, the session keeps the copy (KeepModifiedCharacter),
// and Cancel simply drops it.
#pragma once

#include <array>
#include <string>

#include "generator/list_model.h"
#include "rules/model.h"

namespace qel::generator {

class GeneratorHost;

// Points still to spend, all spent, or more raised than lowered.
enum class PointsColour { ButtonText, DarkGreen, Red };

class ModifyState {
  public:
    // The host asks the questions of Keep.
    ModifyState(const GameSystem& rules, const Character& character, GeneratorHost& host);

    // The character as the dialog has changed it so far.
    const Character& Working() const { return working_; }

    // "Str:  12": the name and the rolled score with one leading blank.
    std::string AbilityLabel(int ability) const;
    // "Points left: -2": the negative of the net change.
    std::string PointsText() const;
    PointsColour PointsTextColour() const;
    // What the colour of the points says, in words, for a player who cannot tell the colours
    // apart: "still to spend", "all spent" or "over the limit".
    std::string PointsState() const;
    // "Str 12": an ability row as a screen reader speaks it, without the colon and the padding.
    std::string SpokenAbility(int ability) const;
    // "Points left -1, over the limit": the points line spoken with its state.
    std::string SpokenPoints() const;
    // What the "+" and "-" of a row do, for a screen reader that reads the buttons apart from
    // their row: "Raise Str", "Lower Str".
    std::string StepDescription(int ability, bool raise) const;
    int NetChange() const { return netChange_; }
    // Names exactly as stored; item value = race or class index.
    const ListModel& Races() const { return races_; }
    const ListModel& Classes() const { return classes_; }

    void Decrease(int ability);
    void Increase(int ability);
    void ClickRace(int position);
    void ClickClass(int position);
    // May ask through the host; stays open on a refusal or a No.
    void Keep();
    void Cancel();
    bool Closed() const { return closed_; }
    // Closed by Keep: the working character is to be kept.
    bool Kept() const { return kept_; }

  private:
    void Refresh();
    void FillRaces();
    void RaceChosen();
    void FillClasses();

    const GameSystem& rules_;
    Character working_;
    GeneratorHost& host_;
    int netChange_ = 0;
    ListModel races_;
    ListModel classes_;
    bool closed_ = false;
    bool kept_ = false;
};

}  // namespace qel::generator
