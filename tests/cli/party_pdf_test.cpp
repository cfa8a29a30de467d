// qel party with --pdf, run in-process; the PDF is read back with poppler's pdfinfo and pdftotext,
// as a reader of the file would see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "pdf_reading.h"
#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

namespace fs = std::filesystem;
using test_pdf::InfoField;
using test_pdf::Poppler;
using test_pdf::Squeezed;

// Prepends the subcommand to the given arguments.
QelRun Party(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"party"};
    all.insert(all.end(), args.begin(), args.end());
    return Qel(all);
}

// Each output line must be a whole JSON value; nlohmann::json::parse throws on anything else,
// which fails the test.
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
    // line skipped, so "Börk" is the second name.
    std::ofstream(names, std::ios::binary) << "Ann\r\n\r\nB\xC3\xB6rk\nCy\r\n";
    const fs::path pdf = folder.Path() / "party.pdf";
    const QelRun run =
        Party({"--count", "5", "--seed", "42", "--names", names.string(), "--pdf", pdf.string(), "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<nlohmann::json> party = JsonLines(run.out);
    ASSERT_EQ(party.size(), 5u);
    // Only three names are given for five members; the rest are named "Character N" by their place
    // in the party.
    const std::string expectedNames[] = {"Ann", "B\xC3\xB6rk", "Cy", "Character 4", "Character 5"};
    for (std::size_t m = 0; m < party.size(); ++m)
        EXPECT_EQ(party[m]["Name"], expectedNames[m]);

    // The overview, then a sheet a page.
    EXPECT_EQ(InfoField(Poppler("pdfinfo", pdf), "Pages"), "6");
    // Six pages: the overview, then one sheet a member.
    const std::string text = Poppler("pdftotext", pdf);
    std::istringstream pages(text);
    std::string overview;
    // Text up to the first form feed is the overview page, which must start with "Party ".
    std::getline(pages, overview, '\f');
    EXPECT_EQ(Squeezed(overview).rfind("Party ", 0), 0u) << overview;
    // The counter stops at the party size, so a surplus page is not read, and the check after the
    // loop catches a missing one.
    std::size_t page = 0;
    // pdftotext ends every page with a form feed.
    for (std::string one; std::getline(pages, one, '\f') && page < party.size(); ++page) {
        const std::string words = Squeezed(one);
        const nlohmann::json& member = party[page];
        // Each sheet starts with the member's name and level and states the member's gold from the
        // JSON.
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
    const fs::path rules = folder.Write("worst.Qel", test::WrittenBytes(worst));
    // Four names made by NameOfLength from "Member0 " to "Member3 ", one a line.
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
    // The baseline: built-in rules and short names.
    const double floor = seconds({"--count", "4", "--seed", "3", "--names", shortNames.string(), "--pdf",
                                  (folder.Path() / "short.pdf").string()});
    // The same count and seed; only the rules and the names change.
    const double longest = seconds({"--count", "4", "--seed", "3", "--rules", rules.string(), "--names", names.string(),
                                    "--pdf", longPdf.string()});
    // Both timings go into the test report, where a slow run can be looked at.
    RecordProperty("short_names_seconds", std::to_string(floor));
    RecordProperty("longest_names_seconds", std::to_string(longest));
    // Four times the baseline plus one second absorbs a slow or busy machine, while layout whose
    // cost climbs steeply with name length would still exceed it.
    EXPECT_LT(longest, 4 * floor + 1.0) << "short names " << floor << " s";
    // The overview plus four sheets.
    EXPECT_EQ(InfoField(Poppler("pdfinfo", longPdf), "Pages"), "5");
    // Each long name begins its page.
    const std::string text = Squeezed(Poppler("pdftotext", longPdf));
    for (int m = 0; m < 4; ++m)
        EXPECT_NE(text.find(test::NameOfLength("Member" + std::to_string(m) + " ", 20)), std::string::npos) << m;
}

// The overview reads across as the JSON gives each member: name, race, class, the six adjusted
// scores, the gold, then the saving throws.
TEST(QelParty, TheOverviewHasARowAMemberAsTheJsonGivesIt) {
    test::TempFolder folder;
    const fs::path pdf = folder.Path() / "party.pdf";
    const QelRun run = Party({"--count", "4", "--seed", "7", "--pdf", pdf.string(), "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<nlohmann::json> party = JsonLines(run.out);
    ASSERT_EQ(party.size(), 4u);
    // With -layout each overview row stays on one line, so one line holds a member's whole row.
    std::istringstream laidOut(Poppler("pdftotext -layout", pdf));
    std::vector<std::string> lines;
    // Stops at the first line holding a form feed, where the next page begins, so only overview
    // lines are kept.
    for (std::string line; std::getline(laidOut, line) && line.find('\f') == std::string::npos;)
        lines.push_back(Squeezed(line));
    // The overview heads race and class as the sheet does, the first letter raised.
    const auto raised = [](std::string name) {
        // "dwarf" becomes "Dwarf"; std::toupper needs an unsigned char value, hence the casts.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    };
    for (const nlohmann::json& member : party) {
        std::string row =
            member["Name"].get<std::string>() + " " + raised(member["Race"]) + " " + raised(member["Class"]);
        for (int score : member["AdjustedScores"])
            row += " " + std::to_string(score);
        // The trailing blank keeps gold 12 from matching a row whose gold is 120; the saving
        // throws follow it.
        row += " " + std::to_string(member["Gold"].get<int>()) + " ";
        // Exactly one line must start this way, which also catches a member listed twice.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(row, 0) == 0; }),
            1)
            << row;
    }
}

// A party saved and gathered again from its file prints the same pages.
TEST(QelParty, APartySavedAndGatheredAgainPrintsTheSameText) {
    test::TempFolder folder;
    const fs::path saved = folder.Path() / "Six.tolvenar-party";
    const fs::path rolled = folder.Path() / "rolled.pdf";
    const fs::path gathered = folder.Path() / "gathered.pdf";
    // One run rolls six members and writes both the PDF and the party file.
    ASSERT_EQ(Party({"--count", "6", "--seed", "11", "--pdf", rolled.string(), "--save", saved.string()}).exit, 0);
    const QelRun again = Party({"--from", saved.string(), "--pdf", gathered.string()});
    ASSERT_EQ(again.exit, 0) << again.err;
    // The overview plus six sheets.
    EXPECT_EQ(InfoField(Poppler("pdfinfo", gathered), "Pages"), "7");
    // Identical extracted text shows the gathered party lays out exactly as it was rolled.
    EXPECT_EQ(Poppler("pdftotext", gathered), Poppler("pdftotext", rolled));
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
