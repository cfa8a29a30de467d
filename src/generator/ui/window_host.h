// The engine's view of Tolvenar's windows: messages go to the message service, each working state
// the engine hands over is shown in its dialog, modally.
#pragma once

#include "generator/host.h"
#include "ui/dialog_service.h"

namespace qel::tolvenar {

class MainWindow;

class WindowHost final : public generator::GeneratorHost {
  public:
    WindowHost(MainWindow& window, ui::DialogService& dialogs) : window_(window), dialogs_(dialogs) {}

    MessageAnswer ShowMessage(const Message& message) override;
    void RunAdvancedRoll(generator::AdvancedRollState& roll) override;
    void RunModify(generator::ModifyState& modify) override;
    void RunRollingMethod(generator::RollingMethodState& choice) override;
    void RunRollFor(generator::RollForState& choice) override;
    void RunColours(generator::ColoursState& choice) override;
    void ColoursChanged() override;

  private:
    MainWindow& window_;
    ui::DialogService& dialogs_;
};

}  // namespace qel::tolvenar
