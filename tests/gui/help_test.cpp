// F1 in Quillorn's windows opens the bundled help at that window's topic.
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "editor/ui/help_topics.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "ui/help_viewer.h"
#include "ui/scripted_dialog_service.h"

using namespace qel::gui_test;

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void f1OpensTheTopicOfTheWindowItWasPressedIn() {
        QTemporaryDir folder;
        qel::ui::ScriptedDialogService dialogs;
        qel::ui::HelpViewer viewer(qel::editor::ui::QuillornHelpBook());
        qel::ui::HelpKey f1(viewer);
        qel::editor::ui::MainWindow window(dialogs, folder.path());
        window.show();
        QTest::keyClick(Find<QWidget>(window, "txtSystemName"), Qt::Key_F1);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentTopic(), int(qel::editor::ui::kHelpMainWindow));
        QVERIFY(viewer.CurrentPage().endsWith("main.html"));
        QVERIFY(Find<QTextBrowser>(viewer, "HelpText")->toPlainText().contains("The main window"));

        dialogs.QueueDialog([](QDialog& race) { QTest::keyClick(Find<QWidget>(race, "txtRaceName"), Qt::Key_F1); });
        Click(window, "cmdAddRace");
        QCOMPARE(viewer.CurrentTopic(), int(qel::editor::ui::kHelpRace));
    }

    void everyTopicHasAPageWithText() {
        qel::ui::HelpViewer viewer(qel::editor::ui::QuillornHelpBook());
        for (const auto& [topic, page] : qel::editor::ui::QuillornHelpBook().Topics) {
            viewer.ShowTopic(topic);
            QVERIFY2(Find<QTextBrowser>(viewer, "HelpText")->toPlainText().size() > 100, qPrintable(page));
        }
        viewer.ShowTopic(99);  // no such topic: the contents
        QCOMPARE(viewer.CurrentTopic(), 0);
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
