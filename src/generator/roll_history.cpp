/*
 * Keeps shown characters in a bounded deque with a cursor that Add puts on the newest and the
 * steps move by one.
 */
#include "generator/roll_history.h"

#include <utility>

namespace qel::generator {

void RollHistory::Clear() {
    entries_.clear();
    position_ = 0;
}

void RollHistory::Add(ShownCharacter shown) {
    entries_.push_back(std::move(shown));
    // At the 1,001st entry the oldest goes, leaving 1,000 with the cursor on index 999.
    if (entries_.size() > kLimit)
        entries_.pop_front();
    position_ = entries_.size() - 1;
}

void RollHistory::UpdateCurrent(ShownCharacter shown) {
    if (!entries_.empty())
        entries_[position_] = std::move(shown);
}

const ShownCharacter& RollHistory::StepBack() {
    if (CanStepBack())
        --position_;
    return Current();
}

const ShownCharacter& RollHistory::StepForward() {
    if (CanStepForward())
        ++position_;
    return Current();
}

}  // namespace qel::generator
