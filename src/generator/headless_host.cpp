/*
 * Answers a host's requests with no window. Messages are recorded in Shown, and every dialog is
 * closed at once without a choice.
 */
#include "generator/headless_host.h"

#include "generator/advanced_roll_state.h"
#include "generator/colours_state.h"
#include "generator/modify_state.h"
#include "generator/roll_for_state.h"
#include "generator/rolling_method_state.h"

namespace qel::generator {

MessageAnswer HeadlessHost::ShowMessage(const Message& message) {
    Shown.push_back(message);
    // Gives Ok for an Ok-only message and Yes for any other, so every question is taken as agreed.
    return message.Buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

void HeadlessHost::RunAdvancedRoll(AdvancedRollState& roll) {
    // The advanced roll closes on an Esc key press rather than on a Cancel call.
    roll.PressKey(RollKey::Esc);
}
void HeadlessHost::RunModify(ModifyState& modify) {
    modify.Cancel();
}
void HeadlessHost::RunRollingMethod(RollingMethodState& choice) {
    choice.Cancel();
}
void HeadlessHost::RunRollFor(RollForState& choice) {
    choice.Cancel();
}
void HeadlessHost::RunColours(ColoursState& choice) {
    choice.Cancel();
}

}  // namespace qel::generator
