// Tolvenar's window tests: one program, every test class run in turn.
#include <QApplication>

#include "tolvenar_gui_tests.h"

// Runs every group of window tests in a fixed order under one QApplication, which has to exist
// before any widget is built, and passes the same arguments to each. The counts they return are
// summed, so a failing group does not stop the groups after it, and the exit status is 0 only when
// the sum is zero.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    failures += qel::tolvenar::test::RunMainWindowTests(argc, argv);
    failures += qel::tolvenar::test::RunDialogTests(argc, argv);
    failures += qel::tolvenar::test::RunRulesAndExportTests(argc, argv);
    failures += qel::tolvenar::test::RunFolderWindowTests(argc, argv);
    failures += qel::tolvenar::test::RunListTests(argc, argv);
    failures += qel::tolvenar::test::RunDiceTests(argc, argv);
    failures += qel::tolvenar::test::RunKeyboardTests(argc, argv);
    failures += qel::tolvenar::test::RunMarkupTests(argc, argv);
    failures += qel::tolvenar::test::RunPrintTests(argc, argv);
    failures += qel::tolvenar::test::RunHistoryTests(argc, argv);
    failures += qel::tolvenar::test::RunLongNameTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
