// The engine's view of Tolvenar's windows: messages go to the message service, each working state
// the engine hands over is shown in its dialog, modally.
#pragma once

#include "generator/host.h"
#include "ui/dialog_service.h"

namespace qel::tolvenar {

class GenerateWindow;

class WindowHost final : public gen::GeneratorHost {
  public:
    WindowHost(GenerateWindow& window, ui::DialogService& dialogs) : window_(window), dialogs_(dialogs) {}

    MessageAnswer ShowMessage(const Message& message) override;
    void RunAdvancedRoll(gen::AdvancedRoll& roll) override;
    void RunModify(gen::ModifyCharacter& modify) override;
    void RunRollingMethod(gen::RollingMethodChoice& choice) override;
    void RunRollFor(gen::RollForChoice& choice) override;
    void RunColours(gen::ColoursChoice& choice) override;
    void ColoursChanged() override;

  private:
    GenerateWindow& window_;
    ui::DialogService& dialogs_;
};

}  // namespace qel::tolvenar
