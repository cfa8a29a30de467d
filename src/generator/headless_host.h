// A host for programs without windows (the command-line tool): messages are kept and answered
// with their first button, and every dialog is closed at once as if cancelled.
#pragma once

#include <vector>

#include "generator/host.h"

namespace qel::generator {

class HeadlessHost final : public GeneratorHost {
  public:
    MessageAnswer ShowMessage(const Message& message) override;
    void RunAdvancedRoll(AdvancedRollState& roll) override;
    void RunModify(ModifyState& modify) override;
    void RunRollingMethod(RollingMethodState& choice) override;
    void RunRollFor(RollForState& choice) override;
    void RunColours(ColoursState& choice) override;
    void ColoursChanged() override {}

    std::vector<Message> Shown;
};

}  // namespace qel::generator
