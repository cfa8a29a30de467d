// The working state of the rolling-method dialog, which chooses how the next Reroll rolls. The
// session takes the choice once the dialog has closed by OK.
#pragma once

#include <string>

namespace qel::generator {

inline constexpr int kMethodCount = 7;

// "PHB Method I" ... "Roll for outcome", and the description shown for each.
const char* MethodCaption(int method);
const char* MethodDescription(int method);

class RollingMethodState {
  public:
    // Opening: the method in force is marked and the revert box mirrors the menu's check mark.
    RollingMethodState(int method, bool revert);

    int Marked() const { return marked_; }
    std::string Description() const { return MethodDescription(marked_); }
    bool RevertTicked() const { return revert_; }

    void ClickOption(int method);
    void SetRevert(bool ticked) { revert_ = ticked; }
    // OK: the marked method and the revert option are to take effect; nothing is rolled.
    void Ok();
    void Cancel() { closed_ = true; }
    bool Closed() const { return closed_; }
    bool Accepted() const { return accepted_; }
    // Whether OK chose "Roll for outcome", after which the roll-for dialog opens at once.
    bool OpensRollFor() const;

  private:
    int marked_;
    bool revert_;
    bool closed_ = false;
    bool accepted_ = false;
};

}  // namespace qel::generator
