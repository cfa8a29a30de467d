// What the generator engine asks of the window that shows it. The engine never shows anything
// itself: it hands over messages and the working state of each modal dialog, and the window
// renders them and forwards the player's actions until the dialog says it is closed.
#pragma once

#include "rules/message.h"

namespace qel::generator {

class AdvancedRollState;
class ColoursState;
class ModifyState;
class RollForState;
class RollingMethodState;

class GeneratorHost {
  public:
    virtual ~GeneratorHost() = default;

    // Shows the message (beeping first when it says so) and returns the button pressed.
    virtual MessageAnswer ShowMessage(const Message& message) = 0;

    // Each runs its dialog modally and returns once the dialog's Closed() is true.
    virtual void RunAdvancedRoll(AdvancedRollState& roll) = 0;
    virtual void RunModify(ModifyState& modify) = 0;
    virtual void RunRollingMethod(RollingMethodState& choice) = 0;
    virtual void RunRollFor(RollForState& choice) = 0;
    virtual void RunColours(ColoursState& choice) = 0;

    // The session's Colours changed: repaint the main window with them.
    virtual void ColoursChanged() = 0;
};

}  // namespace qel::generator
