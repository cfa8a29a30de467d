// Quillorn's main window driven as a person would: building, saving and reading back rules.
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "rules/editor_reader.h"
#include "ui/scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::MessageAnswer;
using qel::ui::ScriptedDialogService;

class RulesBuildingTest : public QObject {
    Q_OBJECT

  private:
    // Scripts the next frmFiles in save mode: types the name and confirms.
    static void SaveAsScript(ScriptedDialogService& dialogs, const QString& folder, const QString& name) {
        dialogs.QueueDialog([folder, name](QDialog& files) {
            QVERIFY(files.objectName() == "frmFiles");
            QCOMPARE(files.windowTitle(), QString("Save as..."));
            auto* window = static_cast<qel::editor::ui::FilesWindowAccess*>(nullptr);
            (void)window;
            files.setProperty("folderForTest", folder);
            Type(files, "txtFileName", name);
            Click(files, "cmdActivate");
        });
    }

  private slots:
    void aRulesSetBuiltFromNothingIsSavedAndReadBack();
};
