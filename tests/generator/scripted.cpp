/*
 * Implements the temporary folders and the small rules set that the generator tests share. A
 * TempFolder makes a fresh directory when built and deletes it, with everything in it, when
 * destroyed. SmallRules builds editor rules on the built-in names and tables, and RulesFileBytes
 * turns them into the bytes of a rules file.
 */
#include "scripted.h"

#include <atomic>
#include <fstream>

#include "rules/builtin_rules.h"
#include "rules/rules_writer.h"

namespace qel::generator::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("qel-gen-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left by an earlier run that had the same process id.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload means a failed delete is ignored rather than thrown out of a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path file = path_ / name;
    // Binary mode keeps "\r\n" byte for byte. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

EditorRules SmallRules() {
    GameSystem base = BuildDefaultTerminologyAndTables();
    EditorRules rules;
    rules.SystemName = "Small Set";
    rules.Names = base.Names;
    rules.Tables = base.Tables;
    EditorRace elf;
    elf.Name = "elf";
    elf.MinScores = {3, 6, 3, 3, 3, 3};
    elf.MaxScores = {18, 18, 18, 18, 18, 18};
    elf.AbilityAdj = {0, 1, 0, 0, 0, 0};
    elf.Classes = {0, 1};
    // Giant starts as a copy of elf, so it keeps elf's maxima of 18 and classes 0 and 1; only its
    // minima and adjustments differ.
    EditorRace giant = elf;
    giant.Name = "giant";
    giant.MinScores = {17, 3, 3, 3, 3, 3};
    giant.AbilityAdj = {};
    rules.Races = {elf, giant};
    EditorClass fighter;
    fighter.Name = "Fighter";
    fighter.MinScores = {9, 2, 2, 2, 2, 2};
    fighter.GoldDice = {5, 4, 0};
    EditorClass thief = fighter;
    thief.Name = "Thief";
    thief.MinScores = {2, 9, 2, 2, 2, 2};
    rules.Classes = {fighter, thief};
    return rules;
}

std::string RulesFileBytes(const EditorRules& rules) {
    auto bytes = BuildRulesFile(rules);
    // Throws so that rules which cannot be built stop the test with the builder's own message.
    if (!bytes)
        throw std::runtime_error(bytes.Error().Message());
    return bytes.Value();
}

}  // namespace qel::generator::test
