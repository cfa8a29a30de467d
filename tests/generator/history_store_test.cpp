// The roll history as it outlives a run: kept per rules, bounded, and never lost to a damaged file.
#include "generator/history_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_system_checks.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::generator {
namespace {

// Equal numbers give the same rules and different numbers different rules.
RulesIdentity CustomRules(int number) {
    return CustomRulesIdentity("rules " + std::to_string(number), "/rules/" + std::to_string(number) + ".Qel",
                               "Rules " + std::to_string(number));
}

// Copies the test::Maren fixture under the given rules and swaps in the name.
SavedCharacter Rolled(const std::string& nameBox, RulesIdentity rules = BuiltInRulesIdentity()) {
    SavedCharacter character = test::Maren(std::move(rules));
    character.Name = nameBox;
    return character;
}

TEST(HistoryStore, RoundTripsRulesHistoriesAndRecentFiles) {
    test::TempFolder folder;
    StoredHistory history;
    SavedCharacter unfinished = Rolled("");  // nothing typed, no race or class chosen yet
    unfinished.RaceIndex = kNone;
    unfinished.ClassIndex = kNone;
    unfinished.RaceName.clear();
    unfinished.ClassName.clear();
    // Then Tobin under other rules, then Maren under the built-in rules again, so the built-in
    // history is the most recently used.
    AddRolledCharacter(history, unfinished);
    AddRolledCharacter(history, Rolled("Tobin", CustomRules(1)));
    AddRolledCharacter(history, Rolled("Maren"));
    history.RecentCharacterFiles = {"/home/me/Maren.tolvenar", "/home/me/Table.tolvenar-party"};
    // The state and qel folders do not exist yet; the write has to make them.
    const std::filesystem::path file = folder.Path() / "state" / "qel" / "history.json";
    ASSERT_TRUE(WriteHistoryFile(file, history).Ok());

    Result<StoredHistory> read = ReadHistoryFile(file);
    ASSERT_TRUE(read.Ok()) << read.Error().Reason;
    // The unfinished character, with kNone indices and empty names, must come back equal as well.
    EXPECT_EQ(read.Value(), history);
    ASSERT_EQ(read.Value().ByRules.size(), 2u);
    EXPECT_TRUE(read.Value().ByRules[0].Rules.BuiltIn);  // used last, so first
    EXPECT_EQ(CharactersUnder(read.Value(), BuiltInRulesIdentity()).size(), 2u);
    EXPECT_EQ(CharactersUnder(read.Value(), CustomRules(1)).at(0).Name, "Tobin");
    EXPECT_TRUE(CharactersUnder(read.Value(), CustomRules(2)).empty());
    // No temporary file from the write may be left in the folder.
    EXPECT_TRUE(test::SaveTemporaries(file.parent_path()).empty());
}

TEST(HistoryStore, AMissingFileIsAnEmptyHistory) {
    test::TempFolder folder;
    Result<StoredHistory> read = ReadHistoryFile(folder.Path() / "history.json");
    ASSERT_TRUE(read.Ok());
    // A file that does not exist is not an error.
    EXPECT_EQ(read.Value(), StoredHistory{});
}

// 1002 adds under one rules push out the two oldest, Hero 0 and Hero 1, and the 1000 kept run
// oldest first.
TEST(HistoryStore, KeepsTheNewestThousandCharactersPerRules) {
    StoredHistory history;
    for (int i = 0; i < 1002; ++i)
        AddRolledCharacter(history, Rolled("Hero " + std::to_string(i)));
    const std::vector<SavedCharacter> kept = CharactersUnder(history, BuiltInRulesIdentity());
    ASSERT_EQ(kept.size(), kHistoryCharactersPerRules);
    EXPECT_EQ(kept.front().Name, "Hero 2");
    EXPECT_EQ(kept.back().Name, "Hero 1001");
    // A history filled to the limit still passes the reader's own limits.
    Result<StoredHistory> read = ParseHistoryFile(HistoryFileText(history));
    ASSERT_TRUE(read.Ok()) << read.Error().Reason;
    EXPECT_EQ(read.Value(), history);
}

TEST(HistoryStore, KeepsTheEightMostRecentlyUsedRules) {
    StoredHistory history;
    for (int i = 1; i <= 8; ++i)
        AddRolledCharacter(history, Rolled("Hero", CustomRules(i)));
    // The order is now 1, 8, 7, 6, 5, 4, 3, 2, so adding rules 9 evicts rules 2.
    UseRules(history, CustomRules(1));  // used again: now the least recently used is rules 2
    AddRolledCharacter(history, Rolled("Hero", CustomRules(9)));
    ASSERT_EQ(history.ByRules.size(), kHistoryRulesKept);
    EXPECT_TRUE(history.ByRules[0].Rules.SameRules(CustomRules(9)));
    EXPECT_TRUE(history.ByRules[1].Rules.SameRules(CustomRules(1)));
    EXPECT_TRUE(CharactersUnder(history, CustomRules(2)).empty());
    EXPECT_EQ(CharactersUnder(history, CustomRules(1)).size(), 1u);
    EXPECT_EQ(CharactersUnder(history, CustomRules(3)).size(), 1u);
}

TEST(HistoryStore, RefusesDamagedNewerAndOverfullFiles) {
    const std::string valid = HistoryFileText(StoredHistory{});
    std::string newer = valid;
    // 12 is the length of "version": 1, so only the number changes.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    const struct {
        std::string Text;
        std::string Reason;
    } cases[] = {
        {valid.substr(0, valid.size() / 2), "not a JSON file"},
        {newer, "\"version\": 2 is newer than this program reads (1); a later version made the file"},
        {R"({"format": "qel-character", "version": 1})", "\"format\": \"qel-character\" is not \"qel-history\""},
        {R"({"format": "qel-history", "version": 1, "rules_histories": [], "recent_character_files": [1]})",
         "\"recent_character_files\": 1 is not a path"},
    };
    for (const auto& c : cases) {
        Result<StoredHistory> read = ParseHistoryFile(c.Text);
        ASSERT_FALSE(read.Ok()) << c.Text;
        // rfind at position 0 holds only when the reason starts with the expected text, so a
        // longer reason still matches.
        EXPECT_EQ(read.Error().Reason.rfind(c.Reason, 0), 0u) << read.Error().Reason;
    }
}

TEST(HistoryStore, RefusesMoreRulesOrCharactersThanItKeeps) {
    StoredHistory full;
    for (int i = 1; i <= 8; ++i)
        AddRolledCharacter(full, Rolled("Hero", CustomRules(i)));
    StoredHistory ninth = full;
    // Pushed directly, past AddRolledCharacter's eviction, so the ninth entry reaches the text and
    // the reader must refuse it.
    ninth.ByRules.push_back(RulesHistory{CustomRules(9), {}});
    EXPECT_EQ(ParseHistoryFile(HistoryFileText(ninth)).Error().Reason, "\"rules_histories\": more than 8 entries");
    StoredHistory crowded;
    // 1001 copies, one over the limit.
    crowded.ByRules.push_back(RulesHistory{BuiltInRulesIdentity(), std::deque<SavedCharacter>(1001, Rolled("Hero"))});
    EXPECT_EQ(ParseHistoryFile(HistoryFileText(crowded)).Error().Reason,
              "\"rules_histories[0].characters\": more than 1000 entries");
    StoredHistory misfiled;
    // A character rolled under rules 1 filed under the built-in rules; the reader checks each
    // character's rules against its group.
    misfiled.ByRules.push_back(RulesHistory{BuiltInRulesIdentity(), {Rolled("Hero", CustomRules(1))}});
    EXPECT_EQ(ParseHistoryFile(HistoryFileText(misfiled)).Error().Reason,
              "\"rules_histories[0].characters[0].rules\": not the rules the character is kept under");
}

}  // namespace
}  // namespace qel::generator
