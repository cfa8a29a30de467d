// qel party with --pdf, run in-process; the PDF is read back with poppler's pdfinfo and pdftotext,
// as a reader of the file would see it.
#include <gtest/gtest.h>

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

QelRun Party(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"party"};
    all.insert(all.end(), args.begin(), args.end());
    return Qel(all);
}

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
    std::ofstream(names, std::ios::binary) << "Ann\r\n\r\nB\xC3\xB6rk\nCy\r\n";
    const fs::path pdf = folder.Path() / "party.pdf";
    const QelRun run =
        Party({"--count", "5", "--seed", "42", "--names", names.string(), "--pdf", pdf.string(), "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<nlohmann::json> party = JsonLines(run.out);
    ASSERT_EQ(party.size(), 5u);
    const std::string expectedNames[] = {"Ann", "B\xC3\xB6rk", "Cy", "Character 4", "Character 5"};
    for (std::size_t m = 0; m < party.size(); ++m)
        EXPECT_EQ(party[m]["Name"], expectedNames[m]);

    EXPECT_EQ(InfoField(Poppler("pdfinfo", pdf), "Pages"), "5");
    const std::string text = Poppler("pdftotext", pdf);
    std::istringstream pages(text);
    std::size_t page = 0;
    // pdftotext ends every page with a form feed.
    for (std::string one; std::getline(pages, one, '\f') && page < party.size(); ++page) {
        const std::string words = Squeezed(one);
        const nlohmann::json& member = party[page];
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
    std::string longNames;
    for (int m = 0; m < 4; ++m)
        longNames += test::NameOfLength("Member" + std::to_string(m) + " ") + "\n";
    const fs::path names = folder.Write("long.txt", longNames);
    const fs::path shortNames = folder.Write("short.txt", "Ann\nBo\nCy\nDi\n");
    const auto seconds = [&](const std::vector<std::string>& args) {
        const auto start = std::chrono::steady_clock::now();
        const QelRun run = Party(args);
        EXPECT_EQ(run.exit, 0) << run.err;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const fs::path longPdf = folder.Path() / "long.pdf";
    const double floor = seconds({"--count", "4", "--seed", "3", "--names", shortNames.string(), "--pdf",
                                  (folder.Path() / "short.pdf").string()});
    const double longest = seconds({"--count", "4", "--seed", "3", "--rules", rules.string(), "--names", names.string(),
                                    "--pdf", longPdf.string()});
    RecordProperty("short_names_seconds", std::to_string(floor));
    RecordProperty("longest_names_seconds", std::to_string(longest));
    EXPECT_LT(longest, 4 * floor + 1.0) << "short names " << floor << " s";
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
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace qel::cli
