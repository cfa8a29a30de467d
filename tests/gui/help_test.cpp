// F1 in Quillorn's windows opens the bundled help at that window's topic.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "editor/ui/help_topics.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"
#include "ui/help_viewer.h"

using namespace qel::gui_test;

// Every slot builds its own HelpViewer from the bundled book, so no page history or position
// carries over from one slot to the next.
class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    // The second F1 press comes from inside the modal race dialog, so the viewer must follow
    // whichever window has the key, not only the main window.
    void f1OpensTheTopicOfTheWindowItWasPressedIn() {
        Quillorn app;
        qel::ui::ScriptedDialogService& dialogs = app.dialogs;
        qel::quillorn::MainWindow& window = app.window;
        qel::ui::HelpViewer viewer(qel::quillorn::QuillornHelpBook());
        // The HelpKey is never named again; it is kept in scope so that the F1 presses below reach
        // the viewer.
        qel::ui::HelpKey f1(viewer);
        window.show();
        QTest::keyClick(Find<QWidget>(window, "txtSystemName"), Qt::Key_F1);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentTopic(), int(qel::quillorn::kHelpMainWindow));
        // Checking the page and its text as well as the topic number shows that the bundled file
        // was actually found and loaded.
        QVERIFY(viewer.CurrentPage().endsWith("main.html"));
        QVERIFY(Find<QTextBrowser>(viewer, "HelpText")->toPlainText().contains("The main window"));

        dialogs.QueueDialog([](QDialog& race) { QTest::keyClick(Find<QWidget>(race, "txtRaceName"), Qt::Key_F1); });
        Click(window, "cmdAddRace");
        QCOMPARE(viewer.CurrentTopic(), int(qel::quillorn::kHelpRace));
    }

    // A dialog is open over the main window; its help can still be used.
    void helpOpenedFromADialogIsUsable() {
        Quillorn app;
        qel::ui::ScriptedDialogService& dialogs = app.dialogs;
        qel::quillorn::MainWindow& window = app.window;
        qel::ui::HelpViewer viewer(qel::quillorn::QuillornHelpBook());
        qel::ui::HelpKey f1(viewer);
        window.show();
        bool usable = false;
        // QVERIFY and QCOMPARE inside the lambda return only from the lambda, so usable stays
        // false on any failure there, and the check after the click then fails the test.
        dialogs.QueueDialog([&viewer, &usable](QDialog& race) {
            race.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&race));
            // The key goes to whatever widget holds the focus once the dialog is active, as a real
            // press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QCOMPARE(viewer.windowTitle(), QString("Quillorn Help"));
            // Activation goes through the window system and arrives later, so the check is retried
            // until it holds or times out.
            QTRY_VERIFY(viewer.isActiveWindow());
            // Through the window system, which keeps every key from a window a modal dialog blocks.
            QTest::keyClick(viewer.windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!viewer.isVisible());
            // The dialog must still be open here: Escape closed only the viewer.
            usable = race.isVisible();
        });
        Click(window, "cmdAddRace");
        QVERIFY(usable);
    }

    // Topic 0 is the first page seen, so Back starts disabled; the race topic then gives one step
    // back and, after it, one step forward.
    void backAndForwardWalkThePagesSeen() {
        qel::ui::HelpViewer viewer(qel::quillorn::QuillornHelpBook());
        viewer.ShowTopic(0);
        auto* text = Find<QTextBrowser>(viewer, "HelpText");
        auto* back = Find<QToolButton>(viewer, "HelpBack");
        auto* forward = Find<QToolButton>(viewer, "HelpForward");
        QVERIFY(!back->isEnabled());
        const QUrl contents = text->source();
        viewer.ShowTopic(qel::quillorn::kHelpRace);
        const QUrl race = text->source();
        QVERIFY(race != contents);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(text->source(), contents);
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(text->source(), race);
        // Alt+Left on the text is a keyboard way back, as well as the button.
        QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(text->source(), contents);
    }

    // The second ShowTopic finds the viewer dragged to within 10 pixels of the screen's bottom
    // right corner and must bring it back wholly inside the available area.
    void comesBackWhollyOnTheScreen() {
        QWidget owner;
        owner.show();
        qel::ui::HelpViewer viewer(qel::quillorn::QuillornHelpBook());
        viewer.ShowTopic(0, &owner);
        const QRect area = owner.screen()->availableGeometry();
        QVERIFY(area.contains(viewer.geometry()));
        viewer.move(area.right() - 10, area.bottom() - 10);  // dragged nearly off the screen
        viewer.ShowTopic(0, &owner);
        QVERIFY(area.contains(viewer.geometry()));
        // Escape is sent only once the viewer is active, so the key is not lost in a window that
        // has not yet taken the focus.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTest::keyClick(Find<QTextBrowser>(viewer, "HelpText"), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
    }

    void everyTopicHasAPageWithText() {
        qel::ui::HelpViewer viewer(qel::quillorn::QuillornHelpBook());
        for (const auto& [topic, page] : qel::quillorn::QuillornHelpBook().Topics) {
            viewer.ShowTopic(topic);
            // The page name is the failure message, so a short or missing page is named in the
            // output.
            QVERIFY2(Find<QTextBrowser>(viewer, "HelpText")->toPlainText().size() > 100, qPrintable(page));
        }
        viewer.ShowTopic(99);  // no such topic: the contents
        // The fallback is reported as topic 0, not as the 99 that was asked for.
        QCOMPARE(viewer.CurrentTopic(), 0);
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
