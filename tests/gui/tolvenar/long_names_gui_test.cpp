// Long names from a rules file, and a doubled font: every text a window shows stays whole and on
// the window, or is cut visibly with the whole in the tooltip.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QScreen>

#include "browser_test_support.h"
#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "tolvenar_gui_support.h"
#include "ui/object_names.h"

namespace qel::tolvenar::test {
namespace {

const QStringList kLongAbilities{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};

void WriteRules(const Tolvenar& app, const QString& file, const std::string& systemName, const QStringList& abilities) {
    EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
    rules.SystemName = systemName;
    for (int i = 0; i < kAbilityCount; ++i)
        rules.Names.AbilityNames[static_cast<std::size_t>(i)] = abilities[i].toStdString();
    QVERIFY(SaveGameSystem(rules, app.FilePath(file).toStdString()).Ok());
}

// Chooses the file in "Choose Custom Rules" with the mouse and activates it.
void ActivateRules(Tolvenar& app, const QString& file) {
    app.Session().SetRulesFolder(app.Folder().toStdString());
    app.dialogs.QueueDialog([file](QDialog& chooser) {
        browser_test::ClickEntry(Find<QListWidget>(chooser, "File1"), file);
        Click(chooser, "cmdActivate");
    });
    Trigger(app.Window(), "itmCustomSys");
}

// The label draws its whole text inside itself, and itself inside the window, left of the lists.
void CheckShownWhole(const QLabel* label, const QWidget* beside) {
    const QString what = label->objectName() + " \"" + label->text() + "\"";
    QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(what));
    QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(what));
    QVERIFY2(label->geometry().right() < beside->geometry().left(), qPrintable(what));
    QVERIFY2(label->window()->rect().contains(label->mapTo(label->window(), label->rect().bottomRight())),
             qPrintable(what));
}

// Sets the application's font at the given scale for as long as the guard lives.
auto ScaleApplicationFont(qreal scale) {
    const QFont before = QApplication::font();
    QFont scaled = before;
    scaled.setPointSizeF(before.pointSizeF() * scale);
    QApplication::setFont(scaled);
    return qScopeGuard([before] { QApplication::setFont(before); });
}

class LongNameTest : public QObject {
    Q_OBJECT

  private slots:
    void AbilityNamesAndScoresShowWhole_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("font as set") << 1.0;
        QTest::newRow("font doubled") << 2.0;
    }

    // Every "NAME: score" shows whole under long names; the window re-fits to the rules installed.
    void AbilityNamesAndScoresShowWhole() {
        QFETCH(qreal, scale);
        auto restore = ScaleApplicationFont(scale);
        Tolvenar app;
        app.Start();
        const int builtInWidth = app.Window().width();
        WriteRules(app, "long.Qel", "Long names", kLongAbilities);
        ActivateRules(app, "long.Qel");
        QVERIFY(app.dialogs.Messages().empty());
        QWidget* races = Find<QWidget>(app.Window(), "lstRace");
        for (int i = 0; i < kAbilityCount; ++i) {
            auto* label = Find<QLabel>(app.Window(), ui::IndexedName("lblStat", i));
            QCOMPARE(label->text(), kLongAbilities[i] + ":  12");
            CheckShownWhole(label, races);
        }
        QVERIFY(app.Window().width() > builtInWidth);

        Trigger(app.Window(), "itmDefaultSys");
        QCOMPARE(LabelText(app.Window(), "lblStat_2"), QString("Con:  12"));
        QCOMPARE(app.Window().width(), builtInWidth);
    }

    // A name longer than the screen can show loses its end, never the score; the tooltip holds it.
    void AnAbilityNameWiderThanTheScreenKeepsItsScore() {
        Tolvenar app;
        app.Start();
        QStringList abilities = kLongAbilities;
        abilities[1] = QString(kLongestName, 'D');  // the longest a rules file holds
        WriteRules(app, "huge.Qel", "Huge", abilities);
        ActivateRules(app, "huge.Qel");
        auto* dexterity = Find<QLabel>(app.Window(), "lblStat_1");
        QVERIFY(dexterity->text().endsWith(QChar(0x2026) + QString(":  12")));
        QCOMPARE(dexterity->toolTip(), QString(kLongestName, 'D') + ":  12");
        CheckShownWhole(dexterity, Find<QWidget>(app.Window(), "lstRace"));
        QVERIFY(app.Window().frameGeometry().width() <= app.Window().screen()->availableGeometry().width());
        QCOMPARE(LabelText(app.Window(), "lblStat_2"), QString("Constitution:  12"));
    }

    // The chooser shows a rules-set name of any length in up to three lines between its buttons;
    // one too long for them loses its end, and the tooltip holds it whole.
    void RulesNameShowsBetweenTheButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "Alpha & Co" << false;
        QTest::newRow("words") << "The Rules of the Northern Marches, with the Errata of the Guild" << false;
        QTest::newRow("longest, no blank") << QString(kLongestName, 'R') << true;
    }

    void RulesNameShowsBetweenTheButtons() {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        Tolvenar app;
        app.Start();
        WriteRules(app, "named.Qel", name.toStdString(), kLongAbilities);
        app.Session().SetRulesFolder(app.Folder().toStdString());
        app.dialogs.QueueDialog([name, cut](QDialog& chooser) {
            browser_test::ClickEntry(Find<QListWidget>(chooser, "File1"), "named.Qel");
            auto* label = Find<QLabel>(chooser, "lblSystemName");
            const QStringList lines = label->text().split('\n');
            QVERIFY(lines.size() <= 3);
            QVERIFY(label->contentsRect().height() >= lines.size() * label->fontMetrics().lineSpacing());
            for (const QString& line : lines)
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(),
                         qPrintable(line));
            const QRect drawn(label->mapTo(&chooser, QPoint(0, 0)), label->size());
            QVERIFY(chooser.rect().contains(drawn));
            auto* activate = Find<QWidget>(chooser, "cmdActivate");
            auto* cancel = Find<QWidget>(chooser, "cmbCancel");
            QVERIFY(drawn.left() > activate->mapTo(&chooser, activate->rect().topRight()).x());
            QVERIFY(drawn.right() < cancel->mapTo(&chooser, QPoint(0, 0)).x());
            if (cut) {
                QVERIFY(label->text().endsWith(QChar(0x2026)));
                QVERIFY(name.startsWith(QString(label->text()).remove('\n').chopped(1)));
                QCOMPARE(label->toolTip(), name);
            } else {
                QCOMPARE(QString(label->text()).replace('\n', ' '), name);
                QVERIFY(label->toolTip().isEmpty());
            }
            Click(chooser, "cmbCancel");
        });
        Trigger(app.Window(), "itmCustomSys");
        QVERIFY(app.dialogs.AllUsed());
    }

    // Every method's description shows whole in the rolling-method dialog, at a larger font too.
    void MethodDescriptionsShowWhole_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("font as set") << 1.0;
        QTest::newRow("font doubled") << 2.0;
    }

    void MethodDescriptionsShowWhole() {
        QFETCH(qreal, scale);
        auto restore = ScaleApplicationFont(scale);
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([](QDialog& method) {
            auto* label = Find<QLabel>(method, "lblMethod");
            for (int option = 0; option < 7; ++option) {
                Click(method, ui::IndexedName("radMethod", option));
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
                QVERIFY(method.rect().contains(QRect(label->mapTo(&method, QPoint(0, 0)), label->size())));
            }
            Click(method, "cmdCancel");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 0);
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::LongNameTest)

#include "long_names_gui_test.moc"
