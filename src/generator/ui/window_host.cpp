/*
 * Implements the engine's host on top of the main window and a dialog service. Each Run call
 * builds the matching dialog on the stack over the state the engine hands in, parents it to the
 * main window and runs it through the service, so the dialog exists only for that call. Messages
 * go over the modal window in front, and a colour change is passed on to the main window.
 */
#include "generator/ui/window_host.h"

#include <QApplication>

#include "generator/advanced_roll_state.h"
#include "generator/colours_state.h"
#include "generator/modify_state.h"
#include "generator/roll_for_state.h"
#include "generator/rolling_method_state.h"
#include "generator/ui/advanced_roll_dialog.h"
#include "generator/ui/colours_dialog.h"
#include "generator/ui/main_window.h"
#include "generator/ui/modify_dialog.h"
#include "generator/ui/roll_for_dialog.h"
#include "generator/ui/rolling_method_dialog.h"

namespace qel::tolvenar {

// A message belongs over whichever window is in front: a dialog's refusal over the dialog.
MessageAnswer WindowHost::ShowMessage(const Message& message) {
    // This is null when no modal dialog is open, and then the main window is the parent.
    QWidget* parent = QApplication::activeModalWidget();
    return dialogs_.ShowMessage(parent != nullptr ? parent : &window_, message);
}

void WindowHost::RunAdvancedRoll(generator::AdvancedRollState& roll) {
    // The dialog is destroyed when this function returns, after RunDialog has finished with it;
    // the other Run methods work the same way.
    AdvancedRollDialog dialog(roll, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunModify(generator::ModifyState& modify) {
    ModifyDialog dialog(modify, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunRollingMethod(generator::RollingMethodState& choice) {
    RollingMethodDialog dialog(choice, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunRollFor(generator::RollForState& choice) {
    RollForDialog dialog(choice, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::RunColours(generator::ColoursState& choice) {
    ColoursDialog dialog(choice, &window_);
    dialogs_.RunDialog(dialog);
}

void WindowHost::ColoursChanged() {
    window_.SetColours();
}

}  // namespace qel::tolvenar
