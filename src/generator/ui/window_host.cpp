#include "generator/ui/window_host.h"

#include <QApplication>

#include "generator/advanced_roll.h"
#include "generator/colours.h"
#include "generator/method_choice.h"
#include "generator/modify.h"
#include "generator/ui/advanced_roll_window.h"
#include "generator/ui/colours_dialog.h"
#include "generator/ui/main_window.h"
#include "generator/ui/modify_dialog.h"
#include "generator/ui/roll_for_dialog.h"
#include "generator/ui/rolling_method_dialog.h"

namespace qel::tolvenar {

// A message belongs over whichever window is in front: a dialog's refusal over the dialog.
MessageAnswer WindowHost::ShowMessage(const Message& message) {
    QWidget* parent = QApplication::activeModalWidget();
    return dialogs_.ShowMessage(parent != nullptr ? parent : &window_, message);
}

void WindowHost::RunAdvancedRoll(gen::AdvancedRoll& roll) {
    AdvancedRollWindow dialog(roll, &window_);
    dialogs_.RunDialog(dialog);
    window_.Render();
}

void WindowHost::RunModify(gen::ModifyCharacter& modify) {
    ModifyDialog dialog(modify, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunRollingMethod(gen::RollingMethodChoice& choice) {
    RollingMethodDialog dialog(choice, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunRollFor(gen::RollForChoice& choice) {
    RollForDialog dialog(choice, window_.Session(), &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunColours(gen::ColoursChoice& choice) {
    ColoursDialog dialog(choice, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::ColoursChanged() {
    window_.SetColours();
}

}  // namespace qel::tolvenar
