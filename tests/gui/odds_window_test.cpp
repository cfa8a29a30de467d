// Rules > Odds: the chance of each race and class per roll, sorted by either column and copied as
// text.
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

class OddsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void oddsWindowSortsByChanceAndCopiesText() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Odds";
        rules.Classes = {MakeClass("Rare"), MakeClass("Common")};
        rules.Classes[0].MinScores = {17, 0, 0, 0, 0, 0};  // 1 in 54 rolls
        rules.Classes[1].MinScores = {9, 0, 0, 0, 0, 0};   // 1 in 1.4 rolls
        rules.Races = {MakeRace("r", {0, 1})};
        app.Open("odds.Qel", rules);
        QStringList chances;
        QString copied;
        app.dialogs.QueueDialog([&](QDialog& odds) {
            auto* table = Find<QTableView>(odds, "tblOdds");
            ShowOnScreen(table);
            QHeaderView* header = table->horizontalHeader();
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
            for (int row = 0; row < table->model()->rowCount(); ++row)
                chances << table->model()->index(row, 2).data().toString();
            Click(odds, "cmdCopy");
            copied = QGuiApplication::clipboard()->text();
            Click(odds, "cmdClose");
        });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_O);
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgOdds"}));
        // Ascending by the chance itself: "1 in 54" before "1 in 1.4", which a sort by the words
        // would put the other way round.
        QCOMPARE(chances, QStringList({"1 in 54 rolls (1.9 %)", "1 in 1.4 rolls (74 %)", "every roll (100 %)"}));
        QCOMPARE(copied, QString("Race\tClass\tChance per roll\n"
                                 "r\tRare\t1 in 54 rolls (1.9 %)\n"
                                 "r\tCommon\t1 in 1.4 rolls (74 %)\n"
                                 "r\t\tevery roll (100 %)\n"));
    }

    // Names sort without regard to letter case, a second click reverses, and a row clicked in the
    // sorted table is the row Ctrl+C copies; equal names keep their rules order.
    void oddsWindowSortsByNameAndCopiesTheClickedRow() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Odds";
        rules.Classes = {MakeClass("Mage")};
        rules.Races = {MakeRace("elf", {0}), MakeRace("Dwarf", {}), MakeRace("gnome", {0})};
        rules.Races[2].MaxScores[0] = 10;  // 8 of 16 Str totals: half the rolls
        app.Open("odds.Qel", rules);
        QStringList ascending, descending;
        QString copied;
        app.dialogs.QueueDialog([&](QDialog& odds) {
            auto* table = Find<QTableView>(odds, "tblOdds");
            ShowOnScreen(table);
            QHeaderView* header = table->horizontalHeader();
            const auto clickHeading = [&] {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
            };
            const auto shown = [&] {
                QStringList rows;
                for (int row = 0; row < table->model()->rowCount(); ++row)
                    rows << table->model()->index(row, 0).data().toString() + "/" +
                                table->model()->index(row, 1).data().toString();
                return rows;
            };
            clickHeading();
            ascending = shown();
            clickHeading();
            descending = shown();
            const QRect cell = table->visualRect(table->model()->index(1, 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            Click(odds, "cmdClose");
        });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_O);
        QCOMPARE(ascending, QStringList({"Dwarf/", "elf/", "elf/Mage", "gnome/", "gnome/Mage"}));
        QCOMPARE(descending, QStringList({"gnome/", "gnome/Mage", "elf/", "elf/Mage", "Dwarf/"}));
        // The gnome's Str of 3 to 10 is 108 of the 216 outcomes of 3d6 (1+3+6+10+15+21+25+27).
        QCOMPARE(copied, QString("Race\tClass\tChance per roll\ngnome\tMage\t1 in 2.0 rolls (50 %)\n"));
    }
};

QTEST_MAIN(OddsWindowTest)
#include "odds_window_test.moc"
