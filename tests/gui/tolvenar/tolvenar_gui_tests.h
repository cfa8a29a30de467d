// Each file of window tests runs its cases from here.
#pragma once

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "generator/ui/colours_dialog.h"

#include "generator/ui/help_topics.h"

namespace qel::tolvenar::test {

// Each group runs its cases with the program's arguments and returns a count that main adds up; a
// nonzero total makes the program exit with status 1.
int RunMainWindowTests(int argc, char** argv);
int RunDialogTests(int argc, char** argv);
int RunRulesAndExportTests(int argc, char** argv);
int RunFolderWindowTests(int argc, char** argv);
int RunListTests(int argc, char** argv);
int RunDiceTests(int argc, char** argv);
int RunKeyboardTests(int argc, char** argv);
int RunMarkupTests(int argc, char** argv);
int RunPrintTests(int argc, char** argv);
int RunHistoryTests(int argc, char** argv);
int RunLongNameTests(int argc, char** argv);

}  // namespace qel::tolvenar::test
