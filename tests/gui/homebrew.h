// A small rules set built in Quillorn's windows from nothing, as a person would build it: new
// terminology, changed modifier tables, two classes and one race, a name, then Save Rules.
#pragma once

#include <QString>

#include "editor/ui/main_window.h"
#include "rules/editor_model.h"
#include "scripted_dialog_service.h"

namespace qel::gui_test {

// Drives the window through the whole build and saves as "homebrew" in folder (the file dialog's
// start folder). Returns the path of the saved file.
QString BuildHomebrewInWindows(quillorn::MainWindow& window, ui::ScriptedDialogService& dialogs, const QString& folder);

// The rules those steps must produce.
EditorRules ExpectedHomebrew();

}  // namespace qel::gui_test
