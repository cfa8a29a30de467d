// A host for programs without windows (the command-line tool): messages are kept and answered
// with their first button, and every dialog is closed at once as if cancelled.
#pragma once

#include <vector>

#include "generator/host.h"

namespace qel::gen {

class HeadlessHost final : public GeneratorHost {
  public:
    MessageAnswer ShowMessage(const Message& message) override;
    void RunAdvancedRoll(AdvancedRoll& roll) override;
    void RunModify(ModifyCharacter& modify) override;
    void RunRollingMethod(RollingMethodChoice& choice) override;
    void RunRollFor(RollForChoice& choice) override;
    void RunColours(ColoursChoice& choice) override;
    void ColoursChanged() override {}

    std::vector<Message> Shown;
};

}  // namespace qel::gen
