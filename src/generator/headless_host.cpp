#include "generator/headless_host.h"

#include "generator/advanced_roll.h"
#include "generator/colours.h"
#include "generator/method_choice.h"
#include "generator/modify.h"

namespace qel::gen {

MessageAnswer HeadlessHost::ShowMessage(const Message& message) {
    Shown.push_back(message);
    return message.Buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

void HeadlessHost::RunAdvancedRoll(AdvancedRoll& roll) {
    roll.PressKey(kEscKey);
}
void HeadlessHost::RunModify(ModifyCharacter& modify) {
    modify.Cancel();
}
void HeadlessHost::RunRollingMethod(RollingMethodChoice& choice) {
    choice.Cancel();
}
void HeadlessHost::RunRollFor(RollForChoice& choice) {
    choice.Cancel();
}
void HeadlessHost::RunColours(ColoursChoice& choice) {
    choice.Cancel();
}

}  // namespace qel::gen
