// Every way a character file can fail to fit, each refused with a reason naming the key: first what
// the file alone shows, then what the rules it names show.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "generator/character_file.h"
#include "rules/builtin_rules.h"
#include "saved_character_fixtures.h"

namespace qel::generator {
namespace {

using Json = nlohmann::json;

// Each case holds a description for failure messages, an edit to apply to the JSON, and the exact
// reason expected.
struct Case {
    const char* what;
    std::function<void(Json&)> change;
    std::string reason;
};

// Each case starts from Maren's own valid file text, so it differs from an accepted file only by
// its one edit. The result is dumped with two-space indents, as the writer produces.
std::string Changed(const std::function<void(Json&)>& change) {
    Json json = Json::parse(CharacterFileText(test::Maren()));
    change(json);
    return json.dump(2);
}

// The pointer is a JSON pointer such as "/rolled_scores/3". Assigning through a non-const
// json_pointer creates missing keys, which is how "/colour" gets added. The captured char pointer
// refers to a string literal, so it outlives the lambda.
std::function<void(Json&)> Set(const char* pointer, Json value) {
    return [pointer, value](Json& json) { json[Json::json_pointer(pointer)] = value; };
}

TEST(CharacterFileRefusals, WhatTheFileAloneShowsIsRefusedNamingTheKey) {
    const Case cases[] = {
        {"another format", Set("/format", "qel-party"), "\"format\": \"qel-party\" is not \"qel-character\""},
        {"a newer version", Set("/version", 2),
         "\"version\": 2 is newer than this program reads (1); a later version made the file"},
        {"version 0", Set("/version", 0), "\"version\": 0 is outside 1 to 1"},
        {"a version as text", Set("/version", "1"), "\"version\": \"1\" is not a whole number"},
        {"no format", [](Json& json) { json.erase("format"); }, "\"format\" is missing"},
        {"no time", [](Json& json) { json.erase("made"); }, "\"made\" is missing"},
        {"an unknown key", Set("/colour", "red"), "\"colour\" is not a key of this version of the file"},
        {"an unknown rules key", Set("/rules/sha256", "00"),
         "\"rules.sha256\" is not a key of this version of the file"},
        {"a rolled 19", Set("/rolled_scores/3", 19), "\"rolled_scores[3]\": 19 is outside 3 to 18"},
        {"a rolled 2", Set("/rolled_scores/0", 2), "\"rolled_scores[0]\": 2 is outside 3 to 18"},
        {"a fractional score", Set("/rolled_scores/1", 12.0), "\"rolled_scores[1]\": 12.0 is not a whole number"},
        {"five scores", [](Json& json) { json["rolled_scores"].erase(5); },
         "\"rolled_scores\": [10,14,12,16,11] is not a list of 6 scores"},
        {"an adjusted 256", Set("/adjusted_scores/5", 256), "\"adjusted_scores[5]\": 256 is outside 0 to 255"},
        {"an adjusted -1", Set("/adjusted_scores/5", -1), "\"adjusted_scores[5]\": -1 is outside 0 to 255"},
        {"the largest unsigned", Set("/adjusted_scores/5", 18446744073709551615u),
         "\"adjusted_scores[5]\": 18446744073709551615 is outside 0 to 255"},
        {"a negative index", Set("/race/index", -1), "\"race.index\": -1 is outside 0 to 32767"},
        {"an index as text", Set("/class/index", "3"), "\"class.index\": \"3\" is not a whole number"},
        {"a race that is no object", Set("/race", 2), "\"race\": 2 is not an object"},
        {"gold beyond 16 bits", Set("/starting_gold", 32768), "\"starting_gold\": 32768 is outside -32768 to 32767"},
        {"a percentile of 0", Set("/strength_percentile", 0), "\"strength_percentile\": 0 is outside 1 to 100"},
        {"a percentile of 101", Set("/strength_percentile", 101), "\"strength_percentile\": 101 is outside 1 to 100"},
        {"method 7", Set("/rolling_method", 7), "\"rolling_method\": 7 is outside 0 to 6"},
        {"a time that is no date", Set("/made", "2026-02-29T10:00:00Z"),
         "\"made\": \"2026-02-29T10:00:00Z\" is not a UTC time such as \"2026-12-14T19:23:43Z\""},
        {"a local time", Set("/made", "2026-12-14T19:23:43+01:00"),
         "\"made\": \"2026-12-14T19:23:43+01:00\" is not a UTC time such as \"2026-12-14T19:23:43Z\""},
        {"an escape in the name", Set("/name", "\x1b]0;Pwned\x07"),
         "\"name\": \"\\u001b]0;Pwned\\u0007\" holds a control character"},
        {"a C1 control in the name", Set("/name", "Ma\u0085ren"),
         "\"name\": \"Ma\u0085ren\" holds a control character"},
        {"DEL in the race name", Set("/race/name", "elf\x7f"), "\"race.name\": \"elf\x7f\" holds a control character"},
        {"an empty name", Set("/name", ""), "\"name\": the name is empty"},
        {"a name of 256 characters", Set("/name", std::string(256, 'x')),
         "\"name\": the name is longer than 255 characters"},
        {"another kind of rules", Set("/rules/kind", "mine"),
         "\"rules.kind\": \"mine\" is neither \"built-in\" nor \"custom\""},
        {"custom rules without a digest", Set("/rules", Json{{"kind", "custom"}, {"path", "/x.Qel"}, {"name", ""}}),
         "\"rules.sha256\" is missing"},
        {"an upper-case digest",
         Set("/rules", Json{{"kind", "custom"}, {"sha256", std::string(64, 'A')}, {"path", "/x.Qel"}, {"name", ""}}),
         "\"rules.sha256\": \"" + std::string(39, 'A') + "... is not 64 lower-case hexadecimal digits"},
        {"an empty path",
         Set("/rules", Json{{"kind", "custom"}, {"sha256", std::string(64, 'a')}, {"path", ""}, {"name", ""}}),
         "\"rules.path\": not a path a rules file can have"},
        {"an array at the top", [](Json& json) { json = Json::array({json}); }, "not a JSON object at the top"},
    };
    for (const Case& c : cases) {
        Result<SavedCharacter> read = ParseCharacterFile(Changed(c.change));
        ASSERT_FALSE(read.Ok()) << c.what;
        EXPECT_EQ(read.Error().Reason, c.reason) << c.what;
        EXPECT_EQ(read.Error().Line, 0) << c.what;
    }
}

// These refusals are about the text itself. Byte positions count from 1. In "{\"name\": \"\xff\"}"
// the ten characters before the 0xFF byte put the error at byte 11, and in valid + "{}" the error
// falls at valid.size() + 1. 1E400 overflows a double. The size limit applies to text handed in
// directly, not only to files.
TEST(CharacterFileRefusals, TextThatIsNotJsonOrNestsTooDeepIsRefused) {
    const std::string valid = CharacterFileText(test::Maren());
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "the file is empty"},
        {"Qel Game System Format 2\r\n", "not a JSON file (error at byte 1)"},
        {valid + "{}", "not a JSON file (error at byte " + std::to_string(valid.size() + 1) + ")"},
        {"{\"name\": \"\xff\"}", "not a JSON file (error at byte 11)"},
        {std::string(10000, '['), "the JSON nests deeper than any file of this kind"},
        {"{\"version\": 1E400}", "not a JSON file (a number too large to read)"},
        {std::string(kLargestCharacterFile + 1, ' '), "the file is too large (more than 64 KiB)"},
    };
    for (const auto& c : cases) {
        Result<SavedCharacter> read = ParseCharacterFile(c.text);
        ASSERT_FALSE(read.Ok()) << c.reason;
        EXPECT_EQ(read.Error().Reason, c.reason);
    }
}

// Every case here parses cleanly, and only the rules object finds the fault. The reasons show 6
// races and 16 classes in the built-in rules, and that name comparison is case-sensitive. For elf,
// the rolled scores [10,14,12,16,11,13] must become [10,15,11,16,11,13], which raises the second
// score by one and lowers the third by one.
TEST(CharacterFileRefusals, WhatTheRulesShowIsRefusedNamingTheKey) {
    const GameSystem rules = BuildBuiltInRules();
    const Case cases[] = {
        {"a race the rules lack", Set("/race/index", 6),
         "\"race.index\": 6 is not a race of these rules; they have 6 races (index 0 to 5)"},
        {"a class the rules lack", Set("/class/index", 16),
         "\"class.index\": 16 is not a class of these rules; they have 16 classes (index 0 to 15)"},
        {"another race's name", Set("/race/name", "dwarf"),
         "\"race.name\": \"dwarf\" is not the name these rules give race 2 (\"elf\")"},
        {"the name in another case", Set("/class/name", "mage"),
         "\"class.name\": \"mage\" is not the name these rules give class 3 (\"Mage\")"},
        {"adjusted scores the race does not give", Set("/adjusted_scores/1", 14),
         "\"adjusted_scores\": [10, 14, 11, 16, 11, 13] are not what race \"elf\" makes of [10, 14, 12, 16, 11, 13] "
         "([10, 15, 11, 16, 11, 13])"},
        {"scores the race does not accept",
         [](Json& json) {
             // The elf leaves the fourth score unchanged, so setting rolled and adjusted together
             // keeps them consistent. That way only the race's acceptance of a 7 fails.
             json["rolled_scores"][3] = 7;
             json["adjusted_scores"][3] = 7;
         },
         "\"rolled_scores\": [10, 14, 12, 7, 11, 13] are not scores race \"elf\" accepts"},
        {"a class the race does not offer",
         [](Json& json) {
             // Index and name change together, so the name check passes and only whether the class
             // is open to the race is left to fail.
             json["class"] = Json{{"index", 4}, {"name", "Bard"}};
         },
         "\"class.index\": class \"Bard\" is not open to race \"elf\" with these adjusted scores"},
        {"an Int below the class minimum",
         [](Json& json) {
             // Here the race accepts an 8 in the fourth score, which the case calls Int, but Mage
             // does not. The refusal is therefore about the class rather than the race.
             json["rolled_scores"][3] = 8;
             json["adjusted_scores"][3] = 8;
         },
         "\"class.index\": class \"Mage\" is not open to race \"elf\" with these adjusted scores"},
    };
    for (const Case& c : cases) {
        Result<SavedCharacter> read = ParseCharacterFile(Changed(c.change));
        // The parser must accept each edited file; all of these refusals must come from
        // CheckAgainstRules.
        ASSERT_TRUE(read.Ok()) << c.what << ": " << read.Error().Reason;
        const std::optional<Problem> wrong = CheckAgainstRules(read.Value(), rules);
        ASSERT_TRUE(wrong.has_value()) << c.what;
        EXPECT_EQ(wrong->Reason, c.reason) << c.what;
    }
}

TEST(CharacterFileRefusals, AdjustmentsBeyondAByteAreRefused) {
    GameSystem rules = BuildBuiltInRules();
    // An adjustment of 250 turns the second rolled score of 14 into 264, which does not fit a
    // byte.
    rules.Races[2].AbilityAdj[1] = 250;
    // The third argument is a prefix put before every key in the reasons, as when a character is
    // checked as part of a list.
    const std::optional<Problem> wrong = CheckAgainstRules(test::Maren(), rules, "members[4].");
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->Reason,
              "\"members[4].rolled_scores\": race \"elf\" adjusts [10, 14, 12, 16, 11, 13] beyond 0 to 255");
}

}  // namespace
}  // namespace qel::generator
