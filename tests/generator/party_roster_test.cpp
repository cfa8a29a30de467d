// The party window's state: who is in the party and in what order, what may join, the party file
// saved and opened again, and the pages printed.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/party_roster.h"
#include "rules/builtin_rules.h"
#include "rules/sha256.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::generator {
namespace {

// Each test member is the same fixture character made under the given rules, differing only in its
// name, so the tests tell members apart by name alone; with no rules given it is made under the
// built-in rules.
SavedCharacter Named(const std::string& name, RulesIdentity rules = BuiltInRulesIdentity()) {
    SavedCharacter character = test::Maren(std::move(rules));
    character.Name = name;
    return character;
}

// Reads the roster's order as a list of names, so an expected order can be written out as names.
std::vector<std::string> NamesOf(const PartyRoster& roster) {
    std::vector<std::string> names;
    for (const SavedCharacter& member : roster.Members())
        names.push_back(member.Name);
    return names;
}

// Custom rules whose abilities are named otherwise, with the built-in races and classes.
std::string RenamedRulesBytes() {
    // Starts from the built-in editor rules, so races and classes stay as built in and only the
    // system name and ability names differ; the headings test depends on the new ability names.
    EditorRules rules = test::BuiltInEditorRules();
    rules.SystemName = "Hedge Knights";
    rules.Names.AbilityNames = {"Might", "Grace", "Grit", "Wits", "Faith", "Charm"};
    return test::WrittenBytes(rules);
}

// Builds the identity from the same bytes that Add is later handed, so the two agree; the Ed case
// passes bytes that agree with its identity but are not rules at all.
RulesIdentity RenamedRules(const std::string& bytes) {
    return CustomRulesIdentity(bytes, "/rules/Hedge Knights.Qel", "Hedge Knights");
}

TEST(PartyRoster, AddRemoveAndMoveKeepTheOrderAndTheSelection) {
    PartyRoster roster(BuildBuiltInRules());
    // A new roster has no selection (-1) and does not count as modified.
    EXPECT_EQ(roster.Selected(), -1);
    EXPECT_FALSE(roster.Modified());
    // A member under the built-in rules is added with an empty rules string.
    for (const char* name : {"Ann", "Bo", "Cy", "Di"})
        ASSERT_TRUE(roster.Add(Named(name), "").Ok()) << name;
    EXPECT_EQ(roster.Selected(), 3);  // the one added
    EXPECT_TRUE(roster.Modified());

    // Each step runs one action and then checks the whole order and the selection, so a move that
    // changed the order but not the selection, or the reverse, fails at that step.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> order;
        int selected;
    };
    // Selecting row 7 of two clears the selection rather than clamping it, and the last step uses
    // the comma operator to select row 0 and remove twice, emptying the roster.
    const Step steps[] = {
        {[&] { roster.MoveDown(); }, {"Ann", "Bo", "Cy", "Di"}, 3},  // the last row goes nowhere
        {[&] { roster.MoveUp(); }, {"Ann", "Bo", "Di", "Cy"}, 2},
        {[&] { roster.Select(0); }, {"Ann", "Bo", "Di", "Cy"}, 0},
        {[&] { roster.MoveUp(); }, {"Ann", "Bo", "Di", "Cy"}, 0},  // the first row goes nowhere
        {[&] { roster.MoveDown(); }, {"Bo", "Ann", "Di", "Cy"}, 1},
        {[&] { roster.Remove(); }, {"Bo", "Di", "Cy"}, 1},  // the row below takes the selection
        {[&] { roster.Select(2); }, {"Bo", "Di", "Cy"}, 2},
        {[&] { roster.Remove(); }, {"Bo", "Di"}, 1},  // the last row removed: the new last row
        {[&] { roster.Select(7); }, {"Bo", "Di"}, -1},
        {[&] { roster.Remove(); }, {"Bo", "Di"}, -1},  // nothing selected, nothing removed
        {[&] { roster.Select(0), roster.Remove(), roster.Remove(); }, {}, -1},
    };
    // The step index goes into each failure message so the failing step can be found.
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        steps[s].act();
        EXPECT_EQ(NamesOf(roster), steps[s].order) << "step " << s;
        EXPECT_EQ(roster.Selected(), steps[s].selected) << "step " << s;
    }
    // An empty roster with nothing selected has no selected member to return.
    EXPECT_FALSE(roster.SelectedMember().has_value());
}

TEST(PartyRoster, RefusesWhatAPartyFileCouldNotHold) {
    const std::string bytes = RenamedRulesBytes();
    SavedCharacter tampered = Named("Tam");
    tampered.AdjustedScores[1] = 14;  // the elf's +1 to Dex left out
    // A tab inside the name is a control character and is refused with the same "name" key as an
    // empty name.
    SavedCharacter controlled = Named("Ann\tBo");
    struct Case {
        SavedCharacter character;
        std::string rulesBytes;
        std::string reason;
    };
    // Cy is made under custom rules but is given no bytes; Di is given the bytes with an extra
    // line ending, so they no longer match the identity; both are refused as rules not read from a
    // file. Ed's bytes match but cannot be read as rules.
    const Case cases[] = {
        {Named(""), "", "\"name\""},
        {controlled, "", "\"name\""},
        {tampered, "", "\"adjusted_scores"},
        {Named("Cy", RenamedRules(bytes)), "", "not read from a file"},
        {Named("Di", RenamedRules(bytes)), bytes + "\r\n", "not read from a file"},
        {Named("Ed", RenamedRules("not rules")), "not rules", "the generator refuses its rules"},
    };
    for (const Case& c : cases) {
        // A fresh roster for each case, so each refusal is checked on its own.
        PartyRoster roster(BuildBuiltInRules());
        const Result<void> added = roster.Add(c.character, c.rulesBytes);
        ASSERT_FALSE(added.Ok()) << c.character.Name;
        // rfind from position 0 checks that the reason starts with the common prefix.
        EXPECT_EQ(added.Error().Reason.rfind("The character cannot join the party: ", 0), 0u) << added.Error().Reason;
        EXPECT_NE(added.Error().Reason.find(c.reason), std::string::npos) << added.Error().Reason;
        // A refused Add leaves no member behind and does not mark the roster modified.
        EXPECT_TRUE(roster.Members().empty());
        EXPECT_FALSE(roster.Modified());
    }
}

TEST(PartyRoster, HoldsAtMostAThousand) {
    PartyRoster roster(BuildBuiltInRules());
    // Fills the roster to kMostPartyMembers; the refusal naming 1000 and the final count of 1000
    // tie that constant to 1000.
    for (int m = 0; m < kMostPartyMembers; ++m)
        ASSERT_TRUE(roster.Add(Named("M" + std::to_string(m)), "").Ok());
    const Result<void> added = roster.Add(Named("One too many"), "");
    ASSERT_FALSE(added.Ok());
    EXPECT_NE(added.Error().Reason.find("at most 1000"), std::string::npos);
    EXPECT_EQ(roster.Members().size(), 1000u);
}

TEST(PartyRoster, RowsAndHeadingsFollowEachMembersRules) {
    const std::string bytes = RenamedRulesBytes();
    PartyRoster roster(BuildBuiltInRules());
    // With no members the headings are the built-in abbreviations.
    EXPECT_EQ(roster.AbilityHeadings()[0], "Str");
    // Tobin under the renamed rules comes first and Maren under the built-in rules after him; the
    // headings are the renamed ones, so they follow the members' rules and not only the roster's
    // own.
    ASSERT_TRUE(roster.Add(Named("Tobin", RenamedRules(bytes)), bytes).Ok());
    ASSERT_TRUE(roster.Add(Named("Maren"), "").Ok());
    const std::array<std::string, kAbilityCount> renamed = {"Might", "Grace", "Grit", "Wits", "Faith", "Charm"};
    EXPECT_EQ(roster.AbilityHeadings(), renamed);
    // An elven mage: rolled 10 14 12 16 11 13, the elf's +1 Dex and -1 Con.
    const MemberRow maren{"Maren", "Elf", "Mage", {10, 15, 11, 16, 11, 13}};
    // Rows follow member order, so Maren, added second, is row 1, and her row carries the adjusted
    // scores rather than the rolled ones.
    EXPECT_EQ(roster.Rows().at(1), maren);
    EXPECT_EQ(roster.Rows().at(0).Name, "Tobin");
}

TEST(PartyRoster, SavedAndOpenedAgainItIsTheSamePartyWithOnlyItsMembersRules) {
    test::TempFolder folder;
    const std::string bytes = RenamedRulesBytes();
    PartyRoster roster(BuildBuiltInRules());
    ASSERT_TRUE(roster.Add(Named("Ann"), "").Ok());
    ASSERT_TRUE(roster.Add(Named("Bo", RenamedRules(bytes)), bytes).Ok());
    ASSERT_TRUE(roster.Add(Named("Cy", RenamedRules(bytes)), bytes).Ok());
    // Before any save the title names no file, and the asterisk marks unsaved changes.
    EXPECT_EQ(roster.Title(), "Party*");
    const std::filesystem::path file = folder.Path() / "Table.tolvenar-party";
    // SaveAs puts the file name in the title and clears the modified mark.
    ASSERT_TRUE(roster.SaveAs(file).Ok());
    EXPECT_EQ(roster.Title(), "Party - Table.tolvenar-party");
    EXPECT_FALSE(roster.Modified());

    PartyRoster opened(BuildBuiltInRules());
    ASSERT_TRUE(opened.Open(file).Ok());
    EXPECT_EQ(opened.Members(), roster.Members());
    // Bo and Cy share one rules file, kept under the SHA-256 hex of its bytes, and it comes back
    // byte for byte.
    EXPECT_EQ(opened.ToSavedParty().RulesFiles.at(Sha256Hex(bytes)), bytes);
    // An opened party selects its first member.
    EXPECT_EQ(opened.Selected(), 0);
    EXPECT_EQ(opened.Rows(), roster.Rows());

    // Without its custom members the file carries no rules: the reader would refuse a file nobody
    // in it was made under.
    opened.Select(1);
    opened.Remove();
    opened.Remove();
    // Changes after an open keep the file name in the title and add the asterisk.
    EXPECT_EQ(opened.Title(), "Party - Table.tolvenar-party*");
    ASSERT_TRUE(opened.SaveAs(file).Ok());
    // The first "rules_files" key in the file is the empty map, so no rules file is written.
    EXPECT_EQ(test::ReadBytes(file).find("\"rules_files\": {}"), test::ReadBytes(file).find("\"rules_files\""));
    PartyRoster again(BuildBuiltInRules());
    // The file that carries no rules still opens, with Ann alone.
    ASSERT_TRUE(again.Open(file).Ok());
    EXPECT_EQ(NamesOf(again), std::vector<std::string>{"Ann"});
}

TEST(PartyRoster, AFileRefusedNamesTheKeyAndChangesNothing) {
    test::TempFolder folder;
    PartyRoster source(BuildBuiltInRules());
    ASSERT_TRUE(source.Add(Named("Ann"), "").Ok());
    ASSERT_TRUE(source.Add(Named("Bo"), "").Ok());
    const std::filesystem::path good = folder.Path() / "good.tolvenar-party";
    ASSERT_TRUE(source.SaveAs(good).Ok());
    std::string text = test::ReadBytes(good);
    // Bo's race becomes a race index the built-in rules do not hold.
    const std::size_t second = text.find("\"index\": 2", text.find("\"Bo\""));
    ASSERT_NE(second, std::string::npos);
    // The text "index": 2 is 10 characters long, so exactly that text is replaced.
    text.replace(second, 10, "\"index\": 99");
    const std::filesystem::path bad = folder.Write("bad.tolvenar-party", text);

    PartyRoster roster(BuildBuiltInRules());
    // A roster that already holds a member shows that a refused Open leaves it as it was.
    ASSERT_TRUE(roster.Add(Named("Kept"), "").Ok());
    const Result<void> opened = roster.Open(bad);
    ASSERT_FALSE(opened.Ok());
    // The reason names the key path, with the member's position in brackets.
    EXPECT_NE(opened.Error().Reason.find("\"members[1].race.index\""), std::string::npos) << opened.Error().Reason;
    EXPECT_EQ(NamesOf(roster), std::vector<std::string>{"Kept"});
    // A refused open does not take on the file's name.
    EXPECT_TRUE(roster.File().empty());
    // A file that does not exist is refused as well.
    EXPECT_FALSE(roster.Open(folder.Path() / "missing.tolvenar-party").Ok());
}

TEST(PartyRoster, PrintsTheOverviewThenEachSheet) {
    PartyRoster roster(BuildBuiltInRules());
    // A name with HTML special characters checks that every page escapes it.
    for (const char* name : {"Ann <&>", "Bo"})
        ASSERT_TRUE(roster.Add(Named(name), "").Ok());
    const Result<std::vector<std::string>> documents = roster.PrintDocuments();
    ASSERT_TRUE(documents.Ok()) << documents.Error().Reason;
    // One overview page plus one sheet per member: 1 + 2 = 3.
    ASSERT_EQ(documents.Value().size(), 3u);
    const std::string& overview = documents.Value()[0];
    EXPECT_NE(overview.find("<TD>Ann &lt;&amp;&gt;</TD><TD>Elf</TD><TD>Mage</TD>"), std::string::npos) << overview;
    // Maren's figures: scores 10 15 11 16 11 13, 30 gp, and the wizard's saving throws 14 11 13 15 12.
    std::string numbers;
    // The figures are right-aligned cells after the name, race and class cells, and the row ends
    // after the last saving throw.
    for (int figure : {10, 15, 11, 16, 11, 13, 30, 14, 11, 13, 15, 12})
        numbers += "<TD ALIGN=\"RIGHT\">" + std::to_string(figure) + "</TD>";
    EXPECT_NE(overview.find("<TD>Bo</TD><TD>Elf</TD><TD>Mage</TD>" + numbers + "</TR>"), std::string::npos) << overview;
    // The unescaped name must not appear anywhere in the overview.
    EXPECT_EQ(overview.find("Ann <&>"), std::string::npos);
    EXPECT_NE(documents.Value()[1].find("<H1>Ann &lt;&amp;&gt;</H1>"), std::string::npos);
    EXPECT_NE(documents.Value()[2].find("<H1>Bo</H1>"), std::string::npos);
}

TEST(PartyRoster, ALongPartyContinuesItsOverviewOnFurtherPages) {
    PartyRoster roster(BuildBuiltInRules());
    // With 31 members the first overview page holds 30 rows and the 31st goes to a continued page,
    // so there are 2 overview pages followed by 31 sheets.
    for (int m = 1; m <= 31; ++m)
        ASSERT_TRUE(roster.Add(Named("Member " + std::to_string(m)), "").Ok());
    const Result<std::vector<std::string>> documents = roster.PrintDocuments();
    ASSERT_TRUE(documents.Ok());
    ASSERT_EQ(documents.Value().size(), 2u + 31u);
    EXPECT_NE(documents.Value()[0].find("<TD>Member 30</TD>"), std::string::npos);
    EXPECT_EQ(documents.Value()[0].find("<TD>Member 31</TD>"), std::string::npos);
    EXPECT_NE(documents.Value()[1].find("Party (continued)"), std::string::npos);
    EXPECT_NE(documents.Value()[1].find("<TD>Member 31</TD>"), std::string::npos);
    // The sheets come after every overview page, starting with member 1.
    EXPECT_NE(documents.Value()[2].find("<H1>Member 1</H1>"), std::string::npos);
    // A roster with no members has nothing to print and refuses.
    EXPECT_FALSE(PartyRoster(BuildBuiltInRules()).PrintDocuments().Ok());
}

TEST(PartyFiles, KeptInTheTolvenarFolderWithTheirExtension) {
    // The party folder is the given documents folder with Tolvenar appended.
    EXPECT_EQ(PartyFilesFolder("/home/ann/Documents"), std::filesystem::path("/home/ann/Documents/Tolvenar"));
    // The extension is added only when the chosen name has none; another extension is kept as it
    // is, and a dot in a folder name does not count.
    const std::pair<const char*, const char*> names[] = {
        {"/t/Table", "/t/Table.tolvenar-party"},
        {"/t/Table.tolvenar-party", "/t/Table.tolvenar-party"},
        {"/t/Table.json", "/t/Table.json"},
        {"/t.d/Table", "/t.d/Table.tolvenar-party"},
    };
    for (const auto& [chosen, written] : names)
        EXPECT_EQ(WithPartyExtension(chosen), std::filesystem::path(written)) << chosen;
}

}  // namespace
}  // namespace qel::generator
