// qel sheet --format pdf, run in-process; the PDF is read back with poppler's pdfinfo and pdftotext,
// as a reader of the file would see it.
#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>

#include "pdf_reading.h"
#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

namespace fs = std::filesystem;
using test_pdf::ExpectedPageSize;
using test_pdf::ExpectEveryLineIn;
using test_pdf::InfoField;
using test_pdf::Poppler;

// The character's options (scores, race, class and any writer options) kept apart from the name,
// so that SheetArgs can build a txt run and a pdf run of the same character.
struct SheetCase {
    std::vector<std::string> character;
    std::string name;
};

std::vector<std::string> SheetArgs(const SheetCase& c, const test::TempFolder& folder, const std::string& format) {
    // Every run uses seed 7, so the txt and pdf runs of one case draw the same figures and their
    // lines can be compared.
    std::vector<std::string> args = {"sheet",  "--name", c.name, "--format", format, "--out", folder.Path().string(),
                                     "--seed", "7"};
    args.insert(args.end(), c.character.begin(), c.character.end());
    return args;
}

TEST(QelPdf, TheSheetPdfIsOnePageHoldingEveryLineOfThePlainTextSheet) {
    const SheetCase cases[] = {
        // Exceptional strength, two languages.
        {{"--scores", "18,9,13,10,11,9", "--race", "dwarf", "--class", "fighter"}, "Maren"},
        // Thief skills and extra points; a name with markup and a letter outside ASCII.
        {{"--scores", "10,17,12,12,10,9", "--race", "halfling", "--class", "thief"}, "<i>B\xC3\xB6rk & Co &amp;"},
        // The languages counted into the slots, the scores in a fixed-pitch font.
        {{"--scores", "13,13,14,15,12,13", "--race", "human", "--class", "mage", "--add-languages", "--monospace"},
         "Ann"},
    };
    // Each case gets a folder of its own; the txt export is written first because its lines are
    // the reference the PDF text must contain.
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const QelRun txt = Qel(SheetArgs(c, folder, "txt"));
        ASSERT_EQ(txt.exit, 0) << txt.err;
        const QelRun pdf = Qel(SheetArgs(c, folder, "pdf"));
        const fs::path path = folder.Path() / (c.name + ".pdf");
        ASSERT_EQ(pdf.exit, 0) << pdf.err;
        EXPECT_EQ(pdf.out, "Character saved as " + path.string() + "\n");
        EXPECT_EQ(pdf.err, "");
        EXPECT_EQ(test::ReadBytes(path).rfind("%PDF-", 0), 0u);
        const std::string info = Poppler("pdfinfo", path);
        EXPECT_EQ(InfoField(info, "Pages"), "1");
        EXPECT_NE(InfoField(info, "Page size").find(ExpectedPageSize()), std::string::npos) << info;
        // The Title must equal the name exactly, markup characters and the non-ASCII letter
        // included, so the name is neither read as markup nor re-encoded.
        EXPECT_EQ(InfoField(info, "Title"), c.name);
        // pdftotext extracts the text of the PDF, and each line of the plain-text sheet must
        // appear in it.
        ExpectEveryLineIn(test::ReadBytes(folder.Path() / (c.name + ".txt")), Poppler("pdftotext", path));
        // The PDF is no fifth export format: nothing else was written.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    }
}

// The paper comes from the default QLocale: US English gives letter, while UK English and German
// give A4.
TEST(QelPdf, ThePaperFollowsTheLocalesMeasurementSystem) {
    struct Case {
        QLocale locale;
        std::string size;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "612 x 792 pts (letter)"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "595 x 842 pts (A4)"},
        {QLocale(QLocale::German, QLocale::Germany), "595 x 842 pts (A4)"},
    };
    // before holds the process-wide default locale, which is put back right after each run, before
    // the assertion, so a failing case cannot leave another locale in force.
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        test::TempFolder folder;
        const QelRun run = Qel(SheetArgs(
            {{"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter"}, "Ann"}, folder, "pdf"));
        QLocale::setDefault(before);
        ASSERT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(InfoField(Poppler("pdfinfo", folder.Path() / "Ann.pdf"), "Page size"), c.size)
            << c.locale.name().toStdString();
    }
}

// Each name is refused with exit 1 (a slash, an empty name, a tab, "..", 256 characters) and the
// folder must stay empty, so no partial PDF is left.
TEST(QelPdf, ASheetPdfIsRefusedAsTheExportRefuses) {
    struct Case {
        std::string name;
        std::string err;
    };
    const Case cases[] = {
        {"a/b", "qel: Could not write to "},
        {"", "qel: Choose a name.\n"},
        {"Ta\tb", "qel: Could not write to "},
        {"..", "qel: Could not write to "},
        {std::string(256, 'n'), "qel: Could not write to "},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const QelRun run = Qel(SheetArgs(
            {{"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter"}, c.name}, folder, "pdf"));
        EXPECT_EQ(run.exit, 1) << c.name;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        EXPECT_EQ(fs::directory_iterator(folder.Path()), fs::directory_iterator()) << c.name;
    }
}

TEST(QelPdf, AnEmptyOutFolderIsRefusedAsInEveryFormat) {
    // No folder is made here: an empty --out is refused before any writing in every format, and no
    // file may appear in the current folder instead.
    for (const char* format : {"txt", "htm", "rtf", "doc", "pdf"}) {
        const QelRun run = Qel({"sheet", "--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter",
                                "--name", "Ann", "--format", format, "--out", ""});
        EXPECT_EQ(run.exit, 1) << format;
        EXPECT_EQ(run.err, std::string("qel: Could not write to Ann.") + format + ": no export folder is chosen\n");
        EXPECT_FALSE(fs::exists(std::string("Ann.") + format));
    }
}

TEST(QelPdf, ASheetPdfIsWrittenIntoTheOutFolderWhenTheWorkingFolderIsGone) {
    test::TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::create_directory(folder.Path() / "gone");
    fs::current_path(folder.Path() / "gone");
    // The working folder is deleted while the process still stands in it, so the PDF writer must
    // build its path from the absolute --out folder alone.
    fs::remove(folder.Path() / "gone");
    const QelRun run = Qel(
        SheetArgs({{"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter"}, "Ann"}, folder, "pdf"));
    fs::current_path(previous);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(InfoField(Poppler("pdfinfo", folder.Path() / "Ann.pdf"), "Pages"), "1");
}

}  // namespace
}  // namespace qel::cli
