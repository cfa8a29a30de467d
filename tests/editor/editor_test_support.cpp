#include "editor_test_support.h"

#include <fstream>
#include <random>

namespace qel::editor::testing {

TempFolder::TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("qel-editor-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Folder() const {
    return path_.string() + "/";
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
}

EditorClass MakeClass(const std::string& name) {
    EditorClass cls;
    cls.Name = name;
    cls.GoldDice = {1, 0, 0};
    cls.SavingThrows.fill(20);
    cls.WeaponProficiencies = 2;
    cls.NonweaponProficiencies = 3;
    return cls;
}

EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes) {
    EditorRace race;
    race.Name = name;
    race.MinScores.fill(3);
    race.MaxScores.fill(18);
    race.Classes = std::move(classes);
    return race;
}

EditorState SmallRulesState() {
    EditorState state = StartEditor();
    state.Rules.SystemName = "Small rules";
    state.Rules.Classes = {MakeClass("Fighter"), MakeClass("Mage")};
    state.Rules.Races = {MakeRace("human", {0, 1})};
    return state;
}

}  // namespace qel::editor::testing
