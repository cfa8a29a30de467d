// The party window's files: the party saved and opened again by mouse and keyboard, in the
// "Tolvenar" folder of the documents folder; a refused file; the party printed and saved as PDF.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "party_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// The text a reader extracts from the PDF, page by page (pdftotext ends each with a form feed).
QStringList PdfPages(const QString& path, const QStringList& options = {}) {
    QProcess pdftotext;
    // The trailing "-" makes pdftotext write to standard output, which is read below.
    pdftotext.start("pdftotext", options + QStringList{path, "-"});
    // It waits up to sixty seconds. A start failure, a timeout or a nonzero exit all end the test.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed (is poppler-utils installed?)");
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    // Text ending in a form feed leaves an empty last piece: "A\fB\f" splits into "A", "B" and "",
    // so the blank one is dropped.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Six characters of different scores, each added under its own name.
void AddSix(Tolvenar& app, PartyWindow& party) {
    // "Di <&>" carries markup characters through the party file and the PDF.
    const char* names[] = {"Ann", "Bo", "Cy", "Di <&>", "Ed", "Flo"};
    for (int m = 0; m < 6; ++m) {
        // Scores vary with m; for m = 2 they are 11, 10, 13, 12, 13, 12.
        app.random.Scores({9 + m, 10, 11 + m % 3, 12, 13, 14 - m});
        Click(app.Window(), "cmdReroll");
        AddShown(app, party, names[m]);
    }
}

class PartyFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // init runs before every slot, so each test gets a fresh empty home, and the previous
    // QTemporaryDir is removed as it is replaced.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("HOME", QFile::encodeName(home_->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path() + "/.config"));
    }

    void savedThenOpenedByKeyboardTheSameMembersReturn() {
        Tolvenar app;
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        AddSix(app, party);
        // This snapshots names, Str and Cha (columns 0, 3 and 8) to compare after reopening.
        const QStringList rows = Column(party, 0) + Column(party, 3) + Column(party, 8);
        const QString folder = home_->path() + "/Documents/Tolvenar";
        // The folder does not exist yet, so the save below has to create it.
        QVERIFY(!QDir(folder).exists());

        // This is the path the file dialog will return, typed without an extension; the program
        // appends .tolvenar-party.
        app.dialogs.QueueChoice(folder + "/Table");  // typed without the extension
        AltKey(party, Qt::Key_S);
        // QTRY_COMPARE keeps polling because the save may finish only after further events.
        QTRY_COMPARE(party.windowTitle(), QString("Party - Table.tolvenar-party"));
        // The dialog proposed a file named Party in the Tolvenar folder of Documents.
        QCOMPARE(app.dialogs.ProposedPaths().value(0), folder + "/Party.tolvenar-party");
        QVERIFY(QFile::exists(folder + "/Table.tolvenar-party"));

        ClickMember(party, 0);
        Click(party, "cmdRemove");
        // The asterisk marks unsaved changes.
        QCOMPARE(party.windowTitle(), QString("Party - Table.tolvenar-party*"));
        // Unsaved changes: the player is asked first, and No keeps them.
        app.dialogs.QueueAnswer(MessageAnswer::No);
        Click(party, "cmdOpenParty");
        // Answering No cancels the open, so the removal stays at five rows.
        QCOMPARE(Members(party)->rowCount(), 5);
        QVERIFY(LastMessage(app.dialogs).Text.find("not saved") != std::string::npos);

        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        app.dialogs.QueueChoice(folder + "/Table.tolvenar-party");
        AltKey(party, Qt::Key_P);
        QTRY_COMPARE(Members(party)->rowCount(), 6);
        QCOMPARE(Column(party, 0) + Column(party, 3) + Column(party, 8), rows);
        // The second proposal is the folder itself, not a file in it.
        QCOMPARE(app.dialogs.ProposedPaths().value(1), folder);
        QCOMPARE(party.windowTitle(), QString("Party - Table.tolvenar-party"));
        // Every queued choice and answer was consumed.
        QVERIFY(app.dialogs.AllUsed());
    }

    void aRefusedFileNamesTheEntryAndKeepsTheParty() {
        Tolvenar app;
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        AddShown(app, party, "Ann");
        AddShown(app, party, "Bo");
        const QString file = app.FilePath("Table.tolvenar-party");
        app.dialogs.QueueChoice(file);
        Click(party, "cmdSaveParty");
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QByteArray text = saved.readAll();
        saved.close();
        QVERIFY(text.contains("\"name\": \"Bo\""));
        // The edited file differs from the saved one only in Bo's name.
        text.replace("\"name\": \"Bo\"", "\"name\": \"Bo\\u0007\"");  // a control character in a name
        gui_input::WriteFile(app.FilePath("Bad.tolvenar-party"), text);
        // Adding Cy leaves unsaved changes, so opening asks first, and Yes is queued for that.
        AddShown(app, party, "Cy");

        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        app.dialogs.QueueChoice(app.FilePath("Bad.tolvenar-party"));
        Click(party, "cmdOpenParty");
        QCOMPARE(LastMessage(app.dialogs).Text, "Could not open " + app.FilePath("Bad.tolvenar-party").toStdString());
        // Bo is the second member, hence the index 1 in the detail.
        QVERIFY2(LastMessage(app.dialogs).Detail.find("\"members[1].name\"") != std::string::npos,
                 LastMessage(app.dialogs).Detail.c_str());
        // The refused file left the party as it was, Cy included.
        QCOMPARE(Column(party, 0), (QStringList{"Ann", "Bo", "Cy"}));
    }

    // The overview first, then each sheet; the same text from the party opened again.
    void aPartyOfSixSavedAndOpenedPrintsTheSamePdf() {
        Tolvenar app;
        app.Start();
        PartyWindow& party = OpenPartyWindow(app);
        AddSix(app, party);
        const QStringList names = Column(party, 0);
        const QString before = app.FilePath("before.pdf");
        // Typed without an extension, the name becomes before.pdf.
        app.dialogs.QueueChoice(app.FilePath("before"));
        AltKey(party, Qt::Key_F);
        QTRY_COMPARE(LastMessage(app.dialogs).Text, "Party saved as " + before.toStdString());
        app.dialogs.QueueChoice(app.FilePath("Six.tolvenar-party"));
        Click(party, "cmdSaveParty");

        // A second, independent Tolvenar opens the saved file, so the PDF after it comes only from
        // the file.
        Tolvenar other;
        other.Start();
        PartyWindow& opened = OpenPartyWindow(other);
        other.dialogs.QueueChoice(app.FilePath("Six.tolvenar-party"));
        Click(opened, "cmdOpenParty");
        const QString after = app.FilePath("after.pdf");
        // The printer is pointed at a PDF file, and returning true goes on as if the player
        // accepted the print dialog.
        other.dialogs.QueuePrinter([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(after);
            return true;
        });
        AltKey(opened, Qt::Key_I);
        QTRY_COMPARE(LastMessage(other.dialogs).Text, "Party saved as " + after.toStdString());

        const QStringList pages = PdfPages(before);
        // The overview page plus six member sheets.
        QCOMPARE(pages.size(), 7);
        QCOMPARE(PdfPages(after), pages);
        // Laid out as on the page, each member's row reads across: name, race, class, the six scores.
        QStringList overviewLines;
        // -layout keeps the columns, and simplified collapses their padding into single spaces.
        for (const QString& line : PdfPages(before, {"-layout"}).front().split('\n'))
            overviewLines << line.simplified();
        QVERIFY2(overviewLines.value(1).startsWith("Name Race Class Str Dex Con Int Wis Cha Gold Save"),
                 qPrintable(overviewLines.join('|')));
        for (int m = 0; m < 6; ++m) {
            QStringList row{names.at(m), Column(party, 1).at(m), Column(party, 2).at(m)};
            for (int a = 0; a < kAbilityCount; ++a)
                row << Column(party, 3 + a).at(m);
            QVERIFY2(overviewLines.value(3 + m).startsWith(row.join(' ') + " "), qPrintable(overviewLines.join('|')));
            // Page m + 1 is member m's sheet.
            QVERIFY2(pages.at(m + 1).simplified().startsWith(names.at(m) + " Level 1 "), qPrintable(pages.at(m + 1)));
        }
    }

  private:
    // This is replaced in each init, which deletes the previous test's home.
    std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::PartyFilesTest)
#include "party_files_gui_test.moc"
