/*
 * Builds the rules sets the rules tests share, plus helpers that turn rules into file bytes and
 * let a test edit those bytes line by line. SmallestRules starts from the default terminology and
 * tables in editor shape, and TwoByTwo grows it into two races and two classes. WrittenBytes runs
 * the writer and records a test failure on a refusal. SplitCrlf and JoinCrlf split bytes into
 * lines and put them back. TempFolder makes a randomly named folder under the system temp
 * directory and removes it, with its contents, when destroyed.
 */
#include "rules_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <utility>

#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"

namespace qel::test {

EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes) {
    EditorRace race;
    race.Name = name;
    race.MinScores.fill(3);
    race.MaxScores.fill(18);
    race.Classes = std::move(classes);
    return race;
}

// Only the race's maximum scores and the two names are set. Everything else keeps the defaults of
// EditorRace and EditorClass.
EditorRules SmallestRules() {
    EditorRules rules = EditorRulesFrom(BuildDefaultTerminologyAndTables());
    rules.SystemName = "Small";
    EditorRace race;
    race.Name = "lonely";
    race.MaxScores = {18, 18, 18, 18, 18, 18};
    rules.Races.push_back(race);
    EditorClass cls;
    cls.Name = "Wanderer";
    rules.Classes.push_back(cls);
    return rules;
}

EditorRules TwoByTwo() {
    EditorRules rules = test::SmallestRules();
    rules.Races[0].Name = "elf";
    rules.Races[0].MinScores = {3, 3, 3, 3, 3, 3};
    rules.Races[0].Classes = {0, 1};
    // Dwarf starts as a copy of elf, so it shares the 3-to-18 scores and differs only in name,
    // adjustments and classes.
    EditorRace dwarf = rules.Races[0];
    dwarf.Name = "dwarf";
    dwarf.AbilityAdj = {0, 0, 1, 0, 0, -1};
    dwarf.Classes = {0};
    rules.Races.push_back(dwarf);
    rules.Classes[0].Name = "Fighter";
    rules.Classes[0].MinScores = {9, 0, 0, 0, 0, 0};
    rules.Classes[0].GoldDice = {5, 4, 0};
    // Mage copies Fighter, so it keeps the gold dice {5, 4, 0}.
    EditorClass mage = rules.Classes[0];
    mage.Name = "Mage";
    mage.MinScores = {0, 0, 0, 9, 0, 0};
    rules.Classes.push_back(mage);
    return rules;
}

// Cuts start to length, then pads with letters cycling from 'a' whatever start was. For example,
// NameOfLength("ab", 5) gives "ababc".
std::string NameOfLength(const std::string& start, int length) {
    std::string name = start.substr(0, static_cast<std::size_t>(length));
    for (std::size_t i = 0; name.size() < static_cast<std::size_t>(length); ++i)
        name += static_cast<char>('a' + i % 26);
    return name;
}

EditorRules WorstLegalRules() {
    EditorRules rules = EditorRulesFrom(BuildDefaultTerminologyAndTables());
    rules.SystemName = NameOfLength("Largest ");
    for (int i = 0; i < kAbilityCount; ++i)
        rules.Names.AbilityNames[i] = NameOfLength("Ability" + std::to_string(i) + " ");
    for (int i = 0; i < kThiefSkillCount; ++i)
        rules.Names.ThiefSkillNames[i] = NameOfLength("Skill" + std::to_string(i) + " ");
    for (int i = 0; i < kSavingThrowCount; ++i)
        rules.Names.SavingThrowNames[i] = NameOfLength("Save" + std::to_string(i) + " ");
    // This list is built once and copied into every race, so each race lists all class indexes
    // from 0 to kEditorListLimit - 1 in order.
    std::vector<std::int16_t> every;
    for (int c = 0; c < kEditorListLimit; ++c)
        every.push_back(static_cast<std::int16_t>(c));
    for (int i = 0; i < kEditorListLimit; ++i) {
        rules.Races.push_back(MakeRace(NameOfLength("Race" + std::to_string(i) + " "), every));
        EditorClass cls;
        cls.Name = NameOfLength("Class" + std::to_string(i) + " ");
        cls.MinScores.fill(3);
        cls.ThiefSkills = 255;
        cls.GoldDice = {3, 6, 0};
        rules.Classes.push_back(cls);
    }
    return rules;
}

EditorRules BuiltInEditorRules() {
    EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
    rules.SystemName = "Standard";
    return rules;
}

std::string WrittenBytes(const EditorRules& rules) {
    Result<std::string> bytes = BuildRulesFile(rules);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error().Message();
    // Returning an empty string on a refusal lets the caller go on after the failure is recorded.
    return bytes.Ok() ? bytes.Value() : std::string();
}

// A final piece without CRLF is kept, and a bare LF stays inside its line. "a\r\nb" and
// "a\r\nb\r\n" both give {"a", "b"}, and "" gives no lines.
std::vector<std::string> SplitCrlf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

std::string JoinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last one included, gets a CRLF, so joining split writer output gives back
    // the same bytes.
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

TempFolder::TempFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() / ("qel-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Errors go to ec so the destructor never throws. Owner permissions are added first, so a
    // folder whose rights a test removed can still be deleted.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path file = path_ / name;
    // Binary mode writes CR and LF exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete when its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace qel::test
