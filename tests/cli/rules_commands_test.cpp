// qel check, dump and convert, run in-process as the command line would run them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/commands.h"
#include "qel_run.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

TEST(QelCheck, ReportsSummaryOrCompilerStyleError) {
    test::TempFolder folder;
    std::string good = folder.Write("good.Qel", test::WrittenBytes(test::BuiltInEditorRules())).string();
    QelRun ok = Qel({"check", good});
    EXPECT_EQ(ok.exit, 0);
    // The summary shows the version, system name and counts of races and classes.
    EXPECT_EQ(ok.out, good + ": ok: version 2, \"Standard\", 6 races, 16 classes\n");
    EXPECT_EQ(Qel({"check", "--editor", good}).exit, 0);

    std::vector<std::string> lines = test::SplitCrlf(test::WrittenBytes(test::SmallestRules()));
    lines[188] = " 256";
    std::string bad = folder.Write("bad.Qel", test::JoinCrlf(lines)).string();
    QelRun refused = Qel({"check", bad});
    EXPECT_EQ(refused.exit, 1);
    EXPECT_EQ(refused.err, bad + ":189: error: minimum score 256 does not fit 0 to 255\n");
    EXPECT_EQ(refused.out, "");

    // A file that cannot be opened is reported as "qel: path: reason", with no line number.
    QelRun missing = Qel({"check", (folder.Path() / "none.Qel").string()});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err,
              "qel: " + (folder.Path() / "none.Qel").string() + ": cannot open the file: No such file or directory\n");
}

TEST(QelCheck, UsageErrorsAndHelp) {
    // No command, an unknown command, a missing file and an unknown option are each usage errors,
    // exit 2.
    EXPECT_EQ(Qel({}).exit, 2);
    EXPECT_EQ(Qel({"frobnicate"}).exit, 2);
    EXPECT_EQ(Qel({"check"}).exit, 2);
    EXPECT_EQ(Qel({"check", "--bogus", "x"}).exit, 2);
    // Help is no error: exit 0, with the usage on standard output.
    for (const char* command : {"check", "dump", "convert"}) {
        QelRun help = Qel({command, "--help"});
        EXPECT_EQ(help.exit, 0) << command;
        EXPECT_NE(help.out.find("usage: qel "), std::string::npos) << command;
    }
}

TEST(QelDump, BuiltInRulesAsJson) {
    QelRun run = Qel({"dump", "--builtin"});
    ASSERT_EQ(run.exit, 0);
    auto json = nlohmann::json::parse(run.out);
    // The built-in rules come from no file, so they carry no version.
    EXPECT_TRUE(json["Version"].is_null());
    EXPECT_EQ(json["DexMod"].size(), 18u);
    EXPECT_EQ(json["DexMod"][7], nlohmann::json({-15, -10, -10, -20, -10, 0, 0, 0}));  // score 9
    EXPECT_EQ(json["IntMod"][17], 8);
    EXPECT_EQ(json["Races"][3]["AllowedClasses"], nlohmann::json({0, 1, 2, 8}));
    EXPECT_EQ(json["Classes"][0]["ExceptionalStrength"], true);
    EXPECT_EQ(json["SavingThrowNames"][4], " vs spell");
}

TEST(QelDump, EachReaderShowsItsOwnShape) {
    test::TempFolder folder;
    EditorRules rules = test::SmallestRules();
    // A repeated class index, a flag of 1 and a non-ASCII name: the two readers handle these
    // differently.
    rules.Races[0].Classes = {0, 0};
    rules.Classes[0].ExceptionalStrength = 1;
    rules.Races[0].Name = "caf\u00E9";
    std::string file = folder.Write("r.Qel", test::WrittenBytes(rules)).string();

    auto generator = nlohmann::json::parse(Qel({"dump", file}).out);
    EXPECT_EQ(generator["Version"], 2);
    // The generator's reader keeps the repeated index once and reads the flag as a bool.
    EXPECT_EQ(generator["Races"][0]["AllowedClasses"], nlohmann::json({0}));
    EXPECT_EQ(generator["Classes"][0]["ExceptionalStrength"], true);
    EXPECT_EQ(generator["Races"][0]["Name"], "caf\u00E9");
    auto editor = nlohmann::json::parse(Qel({"dump", "--editor", file}).out);
    // The editor's reader keeps both copies of the index and the flag as the number stored.
    EXPECT_EQ(editor["Races"][0]["AllowedClasses"], nlohmann::json({0, 0}));
    EXPECT_EQ(editor["Classes"][0]["ExceptionalStrength"], 1);
}

TEST(QelConvert, RoundTripsAndRefuses) {
    test::TempFolder folder;
    std::string written = test::WrittenBytes(test::BuiltInEditorRules());
    std::string in = folder.Write("in.Qel", written).string();
    std::string out = (folder.Path() / "out.Qel").string();
    EXPECT_EQ(Qel({"convert", in, out}).exit, 0);
    // Converting unchanged rules gives back the written bytes exactly.
    EXPECT_EQ(test::ReadBytes(out), written);

    // A set the editor would not save (no name) writes nothing.
    EditorRules unnamed = test::SmallestRules();
    // An empty system name is refused before anything is written, so the target must not exist
    // afterwards.
    unnamed.SystemName.clear();
    std::string nameless = folder.Write("nameless.Qel", test::WrittenBytes(unnamed)).string();
    std::string target = (folder.Path() / "never.Qel").string();
    QelRun refused = Qel({"convert", nameless, target});
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.err.find("You need a name for this system."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target));

    // A missing input also leaves the target unwritten.
    EXPECT_EQ(Qel({"convert", (folder.Path() / "none.Qel").string(), target}).exit, 1);
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace qel::cli
