// Tolvenar's help page for players without a mouse, with a screen reader or large text lists every
// key of the main window and its menus, and no key they do not have.

#include "generator/ui/help_topics.h"
#include "key_list.h"
#include "tolvenar_gui_support.h"
#include "ui/help_viewer.h"

namespace qel::tolvenar::test {
namespace {

namespace a11y = qel::accessibility;

QString PageText(const ui::HelpBook& book, int topic) {
    return a11y::BundledPageText(book.BaseUrl + book.Topics.at(topic));
}

class KeyboardPageTest : public QObject {
    Q_OBJECT

  private slots:
    void thePageListsEveryKeyOfTheMainWindowAndItsMenus() {
        Tolvenar app;
        app.Start();
        const ui::HelpBook book = TolvenarHelpBook();
        const QString page = PageText(book, kHelpKeyboard);
        QVERIFY(page.contains("<h1>Using Tolvenar without a mouse, with a screen reader or large text</h1>"));
        QVERIFY(PageText(book, kHelpContents).contains("href=\"keyboard.html\""));
        const QStringList inWindow = a11y::KeysOfWindow(app.Window());
        const QStringList listed = a11y::KeysListedOnPage(page);
        const QString differences = a11y::KeyListDifferences(inWindow, listed);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QVERIFY(inWindow.contains("Ctrl+R"));
        QVERIFY(inWindow.contains("Alt+N"));
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::KeyboardPageTest)
#include "keyboard_page_gui_test.moc"
