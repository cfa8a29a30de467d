// The working state of the advanced-roll window for Methods II to VI: the dice pools, which
// values each ability holds, and the Enter and Esc keys. The window shows these lists and
// forwards clicks and keys; after any click it clears the list's highlight itself. Enter hands the
// totals to the session (KeepAdvancedRoll) once the window has closed; nothing changes before.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "generator/random_source.h"
#include "rules/model.h"

namespace qel::generator {

class GeneratorHost;

// The only keys the advanced-roll window hands to its working state: Enter accepts the roll,
// Esc closes the window without a change. The window maps its toolkit's key codes onto these.
enum class RollKey { Enter, Esc };

class AdvancedRollState {
  public:
    // Opening: rolls the dice of the method (kMethodII to kMethodVI) from the random source, which
    // the session has just reseeded from the clock. The host shows the refusals of Enter.
    AdvancedRollState(const GameSystem& rules, int method, RandomSource& random, GeneratorHost& host);

    int Method() const { return method_; }
    std::string FrameCaption() const;
    std::string AbilityLabel(int ability) const;
    std::string TotalLabel(int ability) const;
    // Values as shown: die totals in sign-padded form (" 12"), the Method VI base as "8".
    const std::vector<std::string>& Assigned(int ability) const {
        return assigned_.at(static_cast<std::size_t>(ability));
    }
    const std::vector<std::string>& Reserve(int ability) const {
        return reserve_.at(static_cast<std::size_t>(ability));
    }

    int AbTotal(int ability) const;
    bool IsIncomplete() const;

    void ClickReserve(int ability, int position);
    void ClickAssigned(int ability, int position);
    // Enter may refuse with a message through the host; Esc closes without a change.
    void PressKey(RollKey key);
    bool Closed() const { return closed_; }
    // Closed with the scores taken (not by Esc).
    bool Accepted() const { return accepted_; }
    // The scores Enter took: each ability's total.
    const Scores& Totals() const { return totals_; }

  private:
    bool SharedPool() const;
    void AddToPool(const std::string& value);
    void RemoveFromPool(int position);
    void Accept();

    const GameSystem& rules_;
    GeneratorHost& host_;
    int method_;
    Scores totals_{};
    std::array<std::vector<std::string>, kAbilityCount> assigned_;
    std::array<std::vector<std::string>, kAbilityCount> reserve_;
    bool closed_ = false;
    bool accepted_ = false;
};

}  // namespace qel::generator
