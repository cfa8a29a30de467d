/*
 * Keeps the dice and the choices of the advanced-roll window for Methods II to VI. The constructor
 * rolls values into per-ability reserve lists. Clicks move values between an ability's reserve and
 * its assigned list. Enter runs Accept, which totals each ability, checks that some race is
 * possible and stores the totals. In Method II each ability has its own two rolls; in the other
 * methods every reserve list holds a copy of one shared pool, kept in step by AddToPool and
 * RemoveFromPool. Once closed, clicks and keys do nothing.
 */
#include "generator/advanced_roll_state.h"

#include "generator/dice.h"
#include "generator/eligibility.h"
#include "generator/host.h"
#include "generator/messages.h"
#include "generator/session.h"
#include "rules/number_text.h"

namespace qel::generator {
namespace {

constexpr int kMethodIII = 2;
constexpr int kMethodIV = 3;
constexpr int kMethodV = 4;
// In Method VI a click is refused if it would take an ability's total above this.
constexpr int kHighestScore = 18;

const Message kNotDoneMessage = MakeMessage("You need to assign some more die rolls to ability scores.",
                                            "You're not done yet!", MessageButtons::Ok, true);
const Message kNoRacesMessage = MakeMessage(
    "These scores will yield no possible races. Change some scores and press <Enter> again for another try, or "
    "press <Esc> to cancel the advanced ability score rolls.",
    "No races possible", MessageButtons::Ok, true);

int ValueOf(const std::string& text) {
    return static_cast<int>(ReadNumber(text));
}

}  // namespace

AdvancedRollState::AdvancedRollState(const GameSystem& rules, int method, RandomSource& random, GeneratorHost& host)
    : rules_(rules), host_(host), method_(method) {
    // Every value is stored as sign-padded text, the form the window shows; ValueOf reads it back
    // when totalling.
    const auto roll3d6 = [&] { return FormatSignPadded(RollDice(random, 3, 6)); };
    switch (method_) {
        case kMethodII:
            // Method II puts two rolls in each ability's own reserve, and no value is shared
            // between abilities.
            for (auto& reserve : reserve_) {
                reserve.push_back(roll3d6());
                reserve.push_back(roll3d6());
            }
            break;
        case kMethodIII:
        case kMethodIV:
            // Method III rolls six values and Method IV twelve; since each ability takes exactly
            // one, Method IV always leaves values unused.
            for (int n = method_ == kMethodIII ? 6 : 12; n > 0; --n)
                AddToPool(roll3d6());
            break;
        case kMethodV:
            for (int n = 0; n < 6; ++n)
                AddToPool(FormatSignPadded(High3(random)));
            break;
        case kMethodVI:
            // Method VI starts every ability with a fixed 8, which AbTotal counts, then offers
            // seven 1d6 rolls to add on top.
            for (auto& assigned : assigned_)
                assigned.push_back("8");
            for (int n = 0; n < 7; ++n)
                AddToPool(FormatSignPadded(RollDice(random, 1, 6)));
            break;
        // For any other method nothing is rolled and IsIncomplete is false, so Enter goes straight
        // to the race check.
        default:
            break;
    }
}

std::string AdvancedRollState::FrameCaption() const {
    static const char* const captions[] = {"Method II", "Method III", "Method IV", "Method V", "Method VI"};
    if (method_ < kMethodII || method_ > kMethodVI)
        return "";
    // The captions follow the method numbers in order, starting from kMethodII.
    return captions[method_ - kMethodII];
}

std::string AdvancedRollState::AbilityLabel(int ability) const {
    return rules_.Names.AbilityNames.at(static_cast<std::size_t>(ability));
}

std::string AdvancedRollState::TotalLabel(int ability) const {
    return FormatPlain(AbTotal(ability));
}

int AdvancedRollState::AbTotal(int ability) const {
    int total = 0;
    for (const std::string& value : assigned_.at(static_cast<std::size_t>(ability)))
        total += ValueOf(value);
    return static_cast<std::int16_t>(total);
}

bool AdvancedRollState::IsIncomplete() const {
    // Methods II to V need exactly one value on every ability; an empty or doubled list keeps
    // Enter refusing.
    if (method_ >= kMethodII && method_ <= kMethodV) {
        for (const auto& assigned : assigned_)
            if (assigned.size() != 1)
                return true;
        return false;
    }
    if (method_ == kMethodVI)
        return !reserve_[0].empty();
    return false;
}

bool AdvancedRollState::SharedPool() const {
    return method_ >= kMethodIII && method_ <= kMethodVI;
}

// Appends to every ability's list, so a given position names the same value in each.
void AdvancedRollState::AddToPool(const std::string& value) {
    for (auto& reserve : reserve_)
        reserve.push_back(value);
}

void AdvancedRollState::RemoveFromPool(int position) {
    for (auto& reserve : reserve_)
        reserve.erase(reserve.begin() + position);
}

void AdvancedRollState::ClickReserve(int ability, int position) {
    if (closed_ || ability < 0 || ability >= kAbilityCount)
        return;
    std::vector<std::string>& reserve = At(reserve_, ability);
    if (position < 0 || position >= static_cast<int>(reserve.size()))
        return;
    std::vector<std::string>& assigned = At(assigned_, ability);
    // Copied because the reserve entry is erased below.
    const std::string value = At(reserve, position);
    if (method_ == kMethodII) {
        // Only while both rolls are still there: the player picks one of the two.
        if (reserve.size() != 2)
            return;
        assigned.push_back(value);
        reserve.erase(reserve.begin() + position);
    } else if (SharedPool()) {
        // Method VI example: an ability holding 8 and 6 totals 14, so a 5 (19) is refused and a 4
        // (18) is taken. Methods III to V allow one value per ability only.
        if (method_ == kMethodVI ? AbTotal(ability) + ValueOf(value) > kHighestScore : !assigned.empty())
            return;
        assigned.push_back(value);
        RemoveFromPool(position);
    }
}

void AdvancedRollState::ClickAssigned(int ability, int position) {
    if (closed_ || ability < 0 || ability >= kAbilityCount)
        return;
    std::vector<std::string>& assigned = At(assigned_, ability);
    if (position < 0 || position >= static_cast<int>(assigned.size()))
        return;
    const std::string value = At(assigned, position);
    if (method_ == kMethodII) {
        // The value goes back to the end of this ability's own reserve, so the two rolls may come
        // back in swapped order.
        At(reserve_, ability).push_back(value);
    } else if (SharedPool()) {
        if (method_ == kMethodVI && position == 0)
            return;  // the base 8 stays
        // The value goes back to the end of the shared pool, in every list.
        AddToPool(value);
    } else {
        return;
    }
    assigned.erase(assigned.begin() + position);
}

void AdvancedRollState::PressKey(RollKey key) {
    if (closed_)
        return;
    // Esc closes without setting accepted_, so Totals keeps its zeroed start.
    if (key == RollKey::Esc)
        closed_ = true;
    // Enter closes the window only if Accept succeeds.
    if (key == RollKey::Enter)
        Accept();
}

void AdvancedRollState::Accept() {
    if (IsIncomplete()) {
        host_.ShowMessage(kNotDoneMessage);
        return;
    }
    Character rolled;
    // Each total is narrowed to a byte; in Method VI the click rule holds it at 18 or below.
    for (int i = 0; i < kAbilityCount; ++i)
        At(rolled.RolledScores, i) = static_cast<std::uint8_t>(AbTotal(i));
    // Only the rolled scores decide which races are possible.
    if (!AnyRacePossible(rules_, rolled)) {
        // The window stays open, so the player can move values and press Enter again.
        host_.ShowMessage(kNoRacesMessage);
        return;
    }
    totals_ = rolled.RolledScores;
    accepted_ = true;
    closed_ = true;
}

}  // namespace qel::generator
