// Rules whose every name is markup: each window shows the names as they are written, draws none of
// it, and the memory of the program stays where it was. Message boxes show their text, details and
// whole title as text.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "tolvenar_gui_support.h"
#include "ui/dialog_service.h"

namespace qel::tolvenar::test {
namespace {

// Drawn as markup, this alone asks for an image of 60000 by 60000 pixels.
const std::string kHugeImage = R"(<img width=60000 height=60000 src="x.png">)";

EditorRules MarkupRules() {
    EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
    rules.SystemName = "<h1>House</h1> " + kHugeImage;
    for (std::size_t i = 0; i < rules.Names.AbilityNames.size(); ++i)
        rules.Names.AbilityNames[i] = i == 0 ? kHugeImage : "<b>A" + std::to_string(i) + "</b>";
    for (std::string& name : rules.Names.SavingThrowNames)
        name = kHugeImage;
    for (std::string& name : rules.Names.ThiefSkillNames)
        name = "<font size=7>skill</font>";
    for (std::size_t r = 0; r < rules.Races.size(); ++r)
        rules.Races[r].Name = (r == 1 ? kHugeImage : "<i>race" + std::to_string(r) + "</i>");
    for (std::size_t c = 0; c < rules.Classes.size(); ++c)
        rules.Classes[c].Name = "<a href=\"x\">class" + std::to_string(c) + "</a>";
    return rules;
}

// Every label showing markup shows it as text; returns how many such labels there are.
int CheckLabelsAreText(QWidget& window) {
    int withMarkup = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().contains('<'))
            continue;
        ++withMarkup;
        if (label->textFormat() != Qt::PlainText)
            throw std::runtime_error("label " + label->objectName().toStdString() + " would draw markup");
    }
    window.grab();  // drawn, as the screen would draw it
    return withMarkup;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

Message MakeMessage(const std::string& title, const std::string& text, const std::string& detail) {
    Message message;
    message.Title = title;
    message.Text = text;
    message.Detail = detail;
    return message;
}

// What the real message box showed, read while it was open; OK closes it.
struct ShownBox {
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QString Detail;
    int Width = 0;
    bool TextFits = false;  // every line of the text inside the label, the label inside the box
    bool OnScreen = false;  // the box inside the screen's free area
};

ShownBox ShowRealMessage(const Message& message) {
    QWidget owner;
    owner.show();
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible())
                continue;
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown.Text = label->text();
            shown.Format = label->textFormat();
            if (auto* details = box->findChild<QTextEdit*>())
                shown.Detail = details->toPlainText();
            shown.Width = box->width();
            const QRect onBox(label->mapTo(box, QPoint(0, 0)), label->size());
            shown.TextFits = label->height() >= label->heightForWidth(label->width()) &&
                             label->width() >= label->minimumSizeHint().width() && box->rect().contains(onBox);
            shown.OnScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        }
    });
    ui::QtDialogService service;
    if (service.ShowMessage(&owner, message) != MessageAnswer::Ok)
        throw std::runtime_error("the message box did not answer OK");
    return shown;
}

class MarkupTest : public QObject {
    Q_OBJECT

  private slots:
    void NamesFromARulesFileAreShownAsText() {
        Tolvenar app;
        app.Start();
        app.Window().grab();
        const long long before = ResidentBytes();
        QVERIFY(SaveGameSystem(MarkupRules(), app.FilePath("markup.Qel").toStdString()).Ok());
        app.Session().LoadSystem(app.FilePath("markup.Qel").toStdString());
        app.Window().Render();
        QVERIFY(app.dialogs.Messages().empty());

        MainWindow& window = app.Window();
        QVERIFY(window.windowTitle().endsWith(Q(kHugeImage)));
        QCOMPARE(LabelText(window, "lblStat_0"), Q(kHugeImage) + ":  12");
        QVERIFY(Items(window, "lstRace").contains(Q(kHugeImage)));
        QVERIFY(Items(window, "lstClass").contains("<a href=\"x\">class0</a>"));
        QVERIFY(CheckLabelsAreText(window) >= 7);  // six scores and the class sentence

        Select(window, "lstRace", RowOf(window, "lstRace", Q(kHugeImage)));
        QVERIFY(LabelText(window, "lblClass").contains(Q(kHugeImage)));
        QVERIFY(CheckLabelsAreText(window) >= 7);
        Select(window, "lstClass", 0);

        app.dialogs.QueueDialog([](QDialog& details) {
            const QString text = Find<QPlainTextEdit>(details, "txtDetails")->toPlainText();
            QVERIFY(text.contains(Q(kHugeImage)));
            details.grab();
        });
        Trigger(window, "itmDetails");
        app.dialogs.QueueDialog([](QDialog& modify) {
            QCOMPARE(LabelText(modify, "lblAbility_0"), Q(kHugeImage) + ":  12");
            QVERIFY(Items(modify, "lstRaces").contains(Q(kHugeImage)));
            QVERIFY(CheckLabelsAreText(modify) >= 6);
        });
        Trigger(window, "itmModifyCharacter");
        app.dialogs.QueueDialog([](QDialog& method) {
            Click(method, "radMethod_6");
            Click(method, "cmdOK");
        });
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            QCOMPARE(Items(rollFor, "lstForRace").value(1), Q(kHugeImage));
            Select(rollFor, "lstForRace", 1);
            QVERIFY(Items(rollFor, "lstForClass").contains("<a href=\"x\">class0</a>"));
            CheckLabelsAreText(rollFor);
        });
        Trigger(window, "itmRollingMethod");
        app.Session().SetRollingMethod(2);
        app.dialogs.QueueDialog([](QDialog& roll) {
            QCOMPARE(LabelText(roll, "lblAbility_0"), Q(kHugeImage));
            QVERIFY(CheckLabelsAreText(roll) >= 6);
        });
        Click(window, "cmdReroll");

        // A huge image drawn even once would take gigabytes.
        const long long grown = ResidentBytes() - before;
        QVERIFY2(grown < 64LL * 1024 * 1024, qPrintable(QString("grew by %1 bytes").arg(grown)));
        QCOMPARE(app.dialogs.DialogsRun(),
                 (QStringList{"frmDetails", "frmModify", "dlgRollingMethod", "dlgRollFor", "frmAdvRoll"}));
    }

    // The real message box: text and details as text.
    void MessageBoxShowsTextAsText() {
        const Message message = MakeMessage("Problem", "<b>x</b>", "<i>" + kHugeImage);
        const ShownBox shown = ShowRealMessage(message);
        QCOMPARE(shown.Text, Q(message.Text));
        QCOMPARE(shown.Format, Qt::PlainText);
        QCOMPARE(shown.Detail, Q(message.Detail));
    }

    // A name of 300 characters in the failed export's message wraps inside the box, on the screen;
    // the words read as they were.
    void MessageBoxWrapsALongPath() {
        const std::string path = "/home/player/Characters/" + std::string(300, 'N') + ".doc";
        const ShownBox shown = ShowRealMessage(MakeMessage("Export unsuccessful", "Could not write to " + path, ""));
        QVERIFY(shown.TextFits);
        QVERIFY(shown.OnScreen);
        QCOMPARE(QString(shown.Text).remove(QChar(0x200B)), Q("Could not write to " + path));
        QVERIFY2(shown.Width <= 700, qPrintable(QString("the box is %1 pixels wide").arg(shown.Width)));
    }

    // A short text under a long title: the box is as wide as the whole title.
    void MessageBoxIsWideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("export refusal") << "Not enough information";
        QTest::newRow("long") << "Not enough information about this character";
    }

    void MessageBoxIsWideEnoughForItsTitle() {
        QFETCH(QString, title);
        const ShownBox shown = ShowRealMessage(MakeMessage(title.toStdString(), "Choose a name.", ""));
        QFont bold = QApplication::font();
        bold.setBold(true);
        // Desktops draw the caption in bold beside an icon and three buttons.
        const int titleBarButtons = 96;
        QVERIFY2(shown.Width >= QFontMetrics(bold).horizontalAdvance(title) + titleBarButtons,
                 qPrintable(QString("the box is %1 pixels wide").arg(shown.Width)));
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::MarkupTest)

#include "markup_gui_test.moc"
