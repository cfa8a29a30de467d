// qel sheet --format pdf and qel party, run in-process; the PDFs are read back with poppler's
// pdfinfo and pdftotext, as a reader of the file would see them.
#include <gtest/gtest.h>

#include <QLocale>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "print/page_setup.h"
#include "qel_run.h"
#include "rules/code_page.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

namespace fs = std::filesystem;

// Wraps a path in single quotes for the shell and writes each ' as '\'' (close, escaped quote,
// reopen): a'b becomes 'a'\''b'.
std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What a poppler tool prints for the file; the test fails when the tool is missing or refuses it.
std::string Poppler(const std::string& tool, const fs::path& pdf) {
    // Given "-" as its output, pdftotext writes the text to standard output; 2>&1 folds the tool's
    // own errors into the returned text so a failure shows them.
    const std::string command = tool + " " + Quoted(pdf.string()) + (tool == "pdftotext" ? " -" : "") + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // A null pipe records a failure and returns "", so later checks fail instead of crashing.
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr)
        return "";
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    // A nonzero status from pclose means the tool is missing or rejected the file; the output is
    // printed with the failure.
    EXPECT_EQ(::pclose(pipe), 0) << command << " (poppler-utils installed?)\n" << output;
    return output;
}

// Returns what follows the first line starting "field:", without its blanks: "Pages:          1"
// gives "1"; "" when no line starts so.
std::string InfoField(const std::string& info, const std::string& field) {
    std::istringstream in(info);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return line.substr(line.find_first_not_of(' ', field.size() + 1));
    return "";
}

// Runs of blanks, tabs and line ends as one blank, without blanks at either end.
std::string Squeezed(const std::string& text) {
    // "  a\t\n b \f" gives "a b": blanks before the first word are dropped because out is still
    // empty, and one trailing blank is removed by the loop below.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Every line of the plain-text sheet, as words, in the text a reader extracts from the PDF.
void ExpectEveryLineIn(const std::string& plainTextBytes, const std::string& extracted) {
    // The whole page squeezed to one line lets a sheet line match wherever pdftotext broke lines
    // around it, but its words must stay adjacent and in order.
    const std::string page = Squeezed(extracted);
    // The plain-text sheet is Windows-1252 bytes; decoding them lets letters such as "ö" compare
    // with pdftotext's text.
    std::istringstream lines(DecodeWindows1252(plainTextBytes));
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string words = Squeezed(line);
        // Lines of only blanks are skipped and not counted.
        if (words.empty())
            continue;
        ++checked;
        EXPECT_NE(page.find(words), std::string::npos) << "missing from the PDF: " << words << "\nPDF text: " << page;
    }
    // More than ten checked lines keep an empty or nearly empty text sheet from passing.
    EXPECT_GT(checked, 10);
}

std::string ExpectedPageSize() {
    // pdfinfo names the standard size in parentheses after the size in points.
    return print::SheetPageSize(QLocale().measurementSystem()) == QPageSize::Letter ? "(letter)" : "(A4)";
}

struct SheetCase {
    std::vector<std::string> character;
    std::string name;
};

// The sheet options, the out folder and seed 7 come first, then the character's own options.
std::vector<std::string> SheetArgs(const SheetCase& c, const test::TempFolder& folder, const std::string& format) {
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
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        // The text export, written first into the same folder, is the reference for the PDF's
        // lines.
        const QelRun txt = Qel(SheetArgs(c, folder, "txt"));
        ASSERT_EQ(txt.exit, 0) << txt.err;
        const QelRun pdf = Qel(SheetArgs(c, folder, "pdf"));
        const fs::path path = folder.Path() / (c.name + ".pdf");
        ASSERT_EQ(pdf.exit, 0) << pdf.err;
        // The file is named after the character, markup and all.
        EXPECT_EQ(pdf.out, "Character saved as " + path.string() + "\n");
        EXPECT_EQ(pdf.err, "");
        // The file must begin with the PDF header.
        EXPECT_EQ(test::ReadBytes(path).rfind("%PDF-", 0), 0u);
        const std::string info = Poppler("pdfinfo", path);
        EXPECT_EQ(InfoField(info, "Pages"), "1");
        EXPECT_NE(InfoField(info, "Page size").find(ExpectedPageSize()), std::string::npos) << info;
        // The title keeps "<i>", "&" and "&amp;" as typed, so the name's markup is not
        // interpreted.
        EXPECT_EQ(InfoField(info, "Title"), c.name);
        ExpectEveryLineIn(test::ReadBytes(folder.Path() / (c.name + ".txt")), Poppler("pdftotext", path));
        // The PDF is no fifth export format: nothing else was written.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    }
}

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
    // The default locale, kept so each case can put it back.
    const QLocale before;
    for (const Case& c : cases) {
        // The sheet chooses its paper from the default locale's measurement system.
        QLocale::setDefault(c.locale);
        test::TempFolder folder;
        const QelRun run = Qel(SheetArgs(
            {{"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter"}, "Ann"}, folder, "pdf"));
        // Restored before any ASSERT can return, so a failed case does not leave later cases or
        // tests on the wrong locale.
        QLocale::setDefault(before);
        ASSERT_EQ(run.exit, 0) << run.err;
        // Letter is 612 x 792 points and A4 595 x 842; the United Kingdom and Germany both measure
        // metrically.
        EXPECT_EQ(InfoField(Poppler("pdfinfo", folder.Path() / "Ann.pdf"), "Page size"), c.size)
            << c.locale.name().toStdString();
    }
}

TEST(QelPdf, ASheetPdfIsRefusedAsTheExportRefuses) {
    struct Case {
        std::string name;
        std::string err;
    };
    // Only the empty name gets its own message; a slash, a tab, "..", and 256 characters are
    // refused when the file is written.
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
        // The folder stays empty: not even a partial file is written.
        EXPECT_EQ(fs::directory_iterator(folder.Path()), fs::directory_iterator()) << c.name;
    }
}

TEST(QelPdf, AnEmptyOutFolderIsRefusedAsInEveryFormat) {
    // The same refusal and message in every format, the PDF included.
    for (const char* format : {"txt", "htm", "rtf", "doc", "pdf"}) {
        const QelRun run = Qel({"sheet", "--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter",
                                "--name", "Ann", "--format", format, "--out", ""});
        EXPECT_EQ(run.exit, 1) << format;
        EXPECT_EQ(run.err, std::string("qel: Could not write to Ann.") + format + ": no export folder is chosen\n");
        // Nothing falls back to the working folder either.
        EXPECT_FALSE(fs::exists(std::string("Ann.") + format));
    }
}

TEST(QelPdf, ASheetPdfIsWrittenIntoTheOutFolderWhenTheWorkingFolderIsGone) {
    test::TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::create_directory(folder.Path() / "gone");
    fs::current_path(folder.Path() / "gone");
    // The process now sits in a working folder that no longer exists, so only the absolute --out
    // folder can be written to.
    fs::remove(folder.Path() / "gone");
    const QelRun run = Qel(
        SheetArgs({{"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "fighter"}, "Ann"}, folder, "pdf"));
    // The working folder is restored before the checks, so a failure does not leave the process in
    // the removed folder.
    fs::current_path(previous);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(InfoField(Poppler("pdfinfo", folder.Path() / "Ann.pdf"), "Pages"), "1");
}

// Prepends the subcommand to the given arguments.
QelRun Party(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"party"};
    all.insert(all.end(), args.begin(), args.end());
    return Qel(all);
}

// Each output line must be a whole JSON value; parse throws on anything else, which fails the
// test.
std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(QelParty, ThePdfHasASheetAPageForTheSamePartyAsTheJson) {
    test::TempFolder folder;
    const fs::path names = folder.Path() / "names.txt";
    // Windows line ends and an empty second line: the carriage returns are dropped and the blank
    // line skipped.
    std::ofstream(names, std::ios::binary) << "Ann\r\n\r\nB\xC3\xB6rk\nCy\r\n";
    const fs::path pdf = folder.Path() / "party.pdf";
    const QelRun run =
        Party({"--count", "5", "--seed", "42", "--names", names.string(), "--pdf", pdf.string(), "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<nlohmann::json> party = JsonLines(run.out);
    ASSERT_EQ(party.size(), 5u);
    // Three names for five members; the last two are named by their place in the party.
    const std::string expectedNames[] = {"Ann", "B\xC3\xB6rk", "Cy", "Character 4", "Character 5"};
    for (std::size_t m = 0; m < party.size(); ++m)
        EXPECT_EQ(party[m]["Name"], expectedNames[m]);

    // Five pages, one a member, so the loop below starts on the first page.
    EXPECT_EQ(InfoField(Poppler("pdfinfo", pdf), "Pages"), "5");
    const std::string text = Poppler("pdftotext", pdf);
    std::istringstream pages(text);
    std::size_t page = 0;
    // pdftotext ends every page with a form feed.
    for (std::string one; std::getline(pages, one, '\f') && page < party.size(); ++page) {
        const std::string words = Squeezed(one);
        const nlohmann::json& member = party[page];
        // Each page starts with the member's name and level and states that member's gold.
        EXPECT_EQ(words.rfind(member["Name"].get<std::string>() + " Level 1 ", 0), 0u) << words;
        EXPECT_NE(words.find("begins the game with " + std::to_string(member["Gold"].get<int>()) + " gp."),
                  std::string::npos)
            << words;
    }
    EXPECT_EQ(page, party.size());
}

// The largest rules a file may hold, every name 255 characters long, and names as long: the sheets
// are laid out about as fast as those of the built-in rules with short names.
TEST(QelParty, TheLongestLegalNamesLayOutAsQuicklyAsShortOnes) {
    test::TempFolder folder;
    const EditorRules worst = test::WorstLegalRules();
    // The largest legal rules, written as a rules file.
    const fs::path rules = folder.Write("worst.Qel", test::WrittenBytes(worst));
    std::string longNames;
    for (int m = 0; m < 4; ++m)
        longNames += test::NameOfLength("Member" + std::to_string(m) + " ") + "\n";
    const fs::path names = folder.Write("long.txt", longNames);
    const fs::path shortNames = folder.Write("short.txt", "Ann\nBo\nCy\nDi\n");
    // Times one whole in-process party run and checks that it succeeds.
    const auto seconds = [&](const std::vector<std::string>& args) {
        const auto start = std::chrono::steady_clock::now();
        const QelRun run = Party(args);
        EXPECT_EQ(run.exit, 0) << run.err;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const fs::path longPdf = folder.Path() / "long.pdf";
    // The baseline: built-in rules with short names.
    const double floor = seconds({"--count", "4", "--seed", "3", "--names", shortNames.string(), "--pdf",
                                  (folder.Path() / "short.pdf").string()});
    // The same count and seed; only the rules and the names change.
    const double longest = seconds({"--count", "4", "--seed", "3", "--rules", rules.string(), "--names", names.string(),
                                    "--pdf", longPdf.string()});
    RecordProperty("short_names_seconds", std::to_string(floor));
    RecordProperty("longest_names_seconds", std::to_string(longest));
    // Four times the baseline plus one second absorbs a slow machine, while layout whose cost
    // climbs steeply with name length would still exceed it.
    EXPECT_LT(longest, 4 * floor + 1.0) << "short names " << floor << " s";
    // One page a member.
    EXPECT_EQ(InfoField(Poppler("pdfinfo", longPdf), "Pages"), "4");
    // Each long name begins its page.
    const std::string text = Squeezed(Poppler("pdftotext", longPdf));
    for (int m = 0; m < 4; ++m)
        EXPECT_NE(text.find(test::NameOfLength("Member" + std::to_string(m) + " ", 20)), std::string::npos) << m;
}

TEST(QelParty, TheSeedReplaysTheParty) {
    const QelRun first = Party({"--count", "6", "--seed", "99", "--json"});
    const QelRun again = Party({"--count", "6", "--seed", "99", "--json"});
    const QelRun other = Party({"--count", "6", "--seed", "100", "--json"});
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(JsonLines(first.out).size(), 6u);
    // The same count and seed give byte-for-byte the same output; the next seed must change it.
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

TEST(QelParty, RefusalsAndUsageErrors) {
    test::TempFolder folder;
    const fs::path names = folder.Path() / "names.txt";
    std::ofstream(names, std::ios::binary) << "Ann\n\nB\to\n";
    const std::string pdf = (folder.Path() / "party.pdf").string();
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string err;
    };
    // Each err is a prefix of what is printed; exit 2 is a usage error, 1 a refused file or write.
    const Case cases[] = {
        {{"--count", "2"}, 2, "qel: give --pdf FILE, --json or both\n"},
        {{"--json"}, 2, "qel: --count is required\n"},
        {{"--count", "0", "--json"}, 2, "qel: --count"},
        {{"--count", "1001", "--json"}, 2, "qel: --count"},
        {{"--count", "2", "--json", "--names", names.string()}, 1, names.string() + ":3: error: a name cannot hold"},
        {{"--count", "2", "--pdf", pdf, "--names", (folder.Path() / "none.txt").string()}, 1, "qel: "},
        {{"--count", "2", "--pdf", (folder.Path() / "no" / "party.pdf").string()}, 1, "qel: Could not write to "},
        {{"--count", "2", "--json", "extra"}, 2, "qel: unexpected argument extra\n"},
    };
    for (const Case& c : cases) {
        const QelRun run = Party(c.args);
        EXPECT_EQ(run.exit, c.exit) << c.args[0] << " " << run.err;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        // No case prints anything on standard output.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // The case with a missing names file was given this PDF path, yet no PDF was written.
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace qel::cli
