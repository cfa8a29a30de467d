/*
 * Builds the fixtures the editor tests share. MakeClass fills a class with fixed gold dice, saving
 * throws and proficiency counts. SmallRulesState puts two such classes and one race listing both
 * into a started editor. SmallRulesBytes turns those rules into file bytes through the rules
 * writer. ConfirmFile runs the file window's accept step and names the resulting path as the
 * current file.
 */
#include "editor_test_support.h"

#include "editor/file_paths.h"
#include "editor/files_state.h"
#include "rules/rules_writer.h"

namespace qel::editor::testing {

EditorClass MakeClass(const std::string& name) {
    EditorClass cls;
    cls.Name = name;
    cls.GoldDice = {1, 0, 0};
    cls.SavingThrows.fill(20);
    cls.WeaponProficiencies = 2;
    cls.NonweaponProficiencies = 3;
    return cls;
}

EditorState SmallRulesState() {
    EditorState state = StartEditor();
    state.Rules.SystemName = "Small rules";
    state.Rules.Classes = {MakeClass("Fighter"), MakeClass("Mage")};
    state.Rules.Races = {MakeRace("human", {0, 1})};
    return state;
}

std::string SmallRulesBytes() {
    return BuildRulesFile(SmallRulesState().Rules).Value();
}

void ConfirmFile(EditorState& state, const std::string& folder, const std::string& name) {
    FilesState files;
    AcceptFile(files, folder, name);
    DecodedPath path = SplitFilePath(files.ChosenPath.value_or(""));
    state.NameCurrentFile(path.Folder, path.FileName);
}

}  // namespace qel::editor::testing
