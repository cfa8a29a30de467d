// The party window's state: the members in order, the rules each was made under, the selected row,
// the party file it was last saved to or opened from and whether it changed since. The window
// renders this and forwards each click; the decisions (what may join, what a file must hold) are here.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/party_file.h"
#include "rules/model.h"
#include "rules/result.h"

namespace qel::generator {

// A row of the member table: name, race and class as the lists show them, the six adjusted scores.
struct MemberRow {
    std::string Name;
    std::string Race;
    std::string Class;
    Scores AdjustedScores{};

    bool operator==(const MemberRow&) const = default;
};

// Where party files are kept unless the player goes elsewhere: a "Tolvenar" folder in the
// documents folder.
std::filesystem::path PartyFilesFolder(const std::filesystem::path& documents);

// The chosen path with the party extension added when the name has none.
std::filesystem::path WithPartyExtension(const std::filesystem::path& chosen);

class PartyRoster {
  public:
    explicit PartyRoster(GameSystem builtInRules);

    const std::vector<SavedCharacter>& Members() const { return members_; }
    // The selected row, or -1.
    int Selected() const { return selected_; }
    bool Modified() const { return modified_; }
    // The party file last saved or opened; empty before either.
    const std::filesystem::path& File() const { return file_; }
    // "Party", then the file's name, with "*" while there are changes not saved.
    std::string Title() const;

    bool HasMembers() const { return !members_.empty(); }
    bool HasSelection() const { return selected_ >= 0; }
    bool CanMoveUp() const { return selected_ > 0; }
    bool CanMoveDown() const { return selected_ >= 0 && selected_ + 1 < static_cast<int>(members_.size()); }

    // A row out of range clears the selection.
    void Select(int row);
    // The character joins at the end and is selected. rulesBytes are the rules file it was made
    // under (unused for the built-in rules), which the party keeps so the file travels alone.
    // Refused, changing nothing, when the party is full, the record is not one a file can hold,
    // the bytes are not the rules it names or those rules do not derive it.
    Result<void> Add(const SavedCharacter& character, const std::string& rulesBytes);
    // The selected member leaves; the row below it (or the new last row) is selected.
    void Remove();
    // The selected member swaps places with its neighbour and stays selected.
    void MoveUp();
    void MoveDown();
    std::optional<SavedCharacter> SelectedMember() const;

    std::vector<MemberRow> Rows() const;
    // The member table's score headings: the abilities as the first member's rules name them, or
    // as the built-in rules do while the party is empty.
    std::array<std::string, kAbilityCount> AbilityHeadings() const;
    const GameSystem& RulesOf(const SavedCharacter& member) const;

    // The party as its file holds it: the members, and each custom rules file once.
    SavedParty ToSavedParty() const;
    // Writes the party file; on success it becomes the party's file and the changes are saved.
    Result<void> SaveAs(const std::filesystem::path& path);
    // Reads a party file and checks every member against its rules; on success the party is the
    // file's, first member selected. A refusal names the key and leaves the party as it was.
    Result<void> Open(const std::filesystem::path& path);

    // The overview page(s), then each member's sheet, for Print party... and Save party as PDF....
    Result<std::vector<std::string>> PrintDocuments() const;

  private:
    GameSystem builtIn_;
    std::vector<SavedCharacter> members_;
    std::map<std::string, std::string> rulesBytes_;  // by SHA-256, each custom rules file once
    std::map<std::string, GameSystem> rules_;        // the same files, read
    int selected_ = -1;
    bool modified_ = false;
    std::filesystem::path file_;
};

}  // namespace qel::generator
