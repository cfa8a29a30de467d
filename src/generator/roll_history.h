// The characters rolled in this run, as the main window showed them, so that the player can step
// back and forth through them. Kept in memory only; the newest 1,000.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "generator/list_model.h"
#include "rules/model.h"
#include "sheet/character_sheet.h"

namespace qel::generator {

// Everything the main window shows of one character: enough to show it again exactly, without
// drawing anything.
struct ShownCharacter {
    Character Hero;
    ListModel Races;
    ListModel Classes;
    std::string ClassSentence;
    std::array<std::string, kAbilityCount> ScoreLabels;
    std::vector<sheet::ClassFigures> Figures;  // one per class of the rules, in rules order
    std::string NameBox;
    int RolledBy = 0;  // the rolling method that rolled the character, whatever is in force now
    // When it was made, for a character opened from a file or kept from an earlier run ("" for
    // one made in this run and not yet stamped: its record is stamped when it is taken).
    std::string Made;
};

class RollHistory {
  public:
    static constexpr std::size_t kLimit = 1000;

    void Clear();
    // The new character goes at the end, whichever one is being looked at, and becomes the
    // current one; the oldest is forgotten beyond the limit.
    void Add(ShownCharacter shown);
    // What the current character looks like now (another race clicked, the name typed).
    // Nothing happens while the history is empty.
    void UpdateCurrent(ShownCharacter shown);

    bool CanStepBack() const { return position_ > 0; }
    bool CanStepForward() const { return position_ + 1 < entries_.size(); }
    // Each moves one place and gives the character found there; at either end it stays put.
    const ShownCharacter& StepBack();
    const ShownCharacter& StepForward();

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    // Of the current character, counted from the oldest kept (0).
    std::size_t Position() const { return position_; }
    const ShownCharacter& Current() const { return entries_.at(position_); }

  private:
    std::deque<ShownCharacter> entries_;
    std::size_t position_ = 0;
};

}  // namespace qel::generator
