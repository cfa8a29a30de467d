// Quillorn's help page for players without a mouse, with a screen reader or large text lists every
// key of the main window and its menus, and no key they do not have.
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "editor/ui/help_topics.h"
#include "gui_test_support.h"
#include "key_list.h"
#include "ui/help_viewer.h"

using namespace qel::gui_test;
namespace a11y = qel::accessibility;

namespace {

QString PageText(const qel::ui::HelpBook& book, int topic) {
    return a11y::BundledPageText(book.BaseUrl + book.Topics.at(topic));
}

}  // namespace

class KeyboardPageTest : public QObject {
    Q_OBJECT

  private slots:
    // The keys are read from captions and shortcuts as a player meets them: a menu's letter with Alt,
    // an item's letter after it, a submenu's after that, a control's letter with Alt; "&&" is no key.
    void theKeysOfAWindowAreReadFromItsMenusAndControls() {
        QMainWindow window;
        QMenu* file = window.menuBar()->addMenu("&File");
        file->addAction("&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
        QMenu* recent = file->addMenu("Open &Recent");
        recent->addAction("&1 salt && pepper.Qel");
        QMenu* plain = file->addMenu("Plain");
        plain->addAction("&Hidden", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        window.menuBar()->addMenu("No key")->addAction("&Lost");
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        auto* name = new QLabel("&Name:", central);
        name->setBuddy(new QLineEdit(central));
        layout->addWidget(name);
        layout->addWidget(new QPushButton("E&xport", central));
        layout->addWidget(new QPushButton("Salt && pepper", central));
        layout->addWidget(new QLabel("&Unbound", central));
        window.setCentralWidget(central);
        QStringList expected{"Alt+F",       "Alt+F, O",     "Ctrl+O", "Alt+F, R",
                             "Alt+F, R, 1", "Ctrl+Shift+H", "Alt+N",  "Alt+X"};
        expected.sort();
        QCOMPARE(a11y::KeysOfWindow(window), expected);
    }

    void onlyTheKeysOfTheListOnAPageCount() {
        const QString page =
            "<p><kbd>F1</kbd></p><table id=\"keys\"><tr><td><kbd>Alt+F, S</kbd> or "
            "<kbd>Ctrl+S</kbd></td></tr><tr><td><kbd>Ctrl+S</kbd></td></tr></table><kbd>Esc</kbd>";
        QCOMPARE(a11y::KeysListedOnPage(page), (QStringList{"Alt+F, S", "Ctrl+S"}));
        QVERIFY(a11y::KeysListedOnPage("<kbd>F1</kbd>").isEmpty());
        QCOMPARE(a11y::KeyListDifferences({"Alt+E", "Ctrl+S"}, {"Alt+E", "Alt+Q"}),
                 QString("not on the page: Ctrl+S; on the page, not in the window: Alt+Q"));
        QVERIFY(a11y::KeyListDifferences({"Alt+E"}, {"Alt+E"}).isEmpty());
    }

    void thePageListsEveryKeyOfTheMainWindowAndItsMenus() {
        Quillorn app;
        app.Open("recent.Qel", SmallRules());  // a recent file, so that its item is there
        const qel::ui::HelpBook book = qel::quillorn::QuillornHelpBook();
        const QString page = PageText(book, qel::quillorn::kHelpKeyboard);
        QVERIFY(page.contains("<h1>Using Quillorn without a mouse, with a screen reader or large text</h1>"));
        QVERIFY(PageText(book, qel::quillorn::kHelpContents).contains("href=\"keyboard.html\""));
        const QStringList inWindow = a11y::KeysOfWindow(app.window);
        const QStringList listed = a11y::KeysListedOnPage(page);
        const QString differences = a11y::KeyListDifferences(inWindow, listed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QVERIFY(inWindow.contains("Ctrl+K"));
    }
};

QTEST_MAIN(KeyboardPageTest)
#include "keyboard_page_test.moc"
