// Tolvenar's party window: the characters gathered for one table, in order, with the buttons that
// add the character shown, remove, move, open a member in the main window, save and open the
// party file, and print the party. It renders a PartyRoster and forwards every click to it; what it
// needs of the main window comes in as callbacks, so it knows nothing of that window's insides.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "generator/party_roster.h"
#include "ui/dialog_service.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qel::tolvenar {

struct PartyWindowLinks {
    // The character the main window shows, as a file would keep it, or why it cannot be kept.
    std::function<Result<generator::SavedCharacter>()> shownCharacter;
    // The bytes of the rules file in force (empty under the built-in rules).
    std::function<std::string()> rulesBytes;
    // Shows a member in the main window.
    std::function<void(const generator::SavedCharacter&)> openInMainWindow;
    // The desktop's documents folder; party files are kept in its "Tolvenar" folder.
    std::filesystem::path documents;
};

class PartyWindow : public QWidget {
    Q_OBJECT

  public:
    PartyWindow(QWidget* owner, ui::DialogService& dialogs, PartyWindowLinks links, GameSystem builtInRules);

    const generator::PartyRoster& Roster() const { return roster_; }

  public slots:
    void AddShownCharacter();
    void RemoveMember();
    void MoveMemberUp();
    void MoveMemberDown();
    void OpenMember();
    void SaveParty();
    void OpenParty();
    void PrintParty();
    void SavePartyAsPdf();

  private:
    void BuildControls();
    void Render();
    void RenderTable();
    void RowChosen(int row);
    void Tell(const std::string& text, const std::string& title, const std::string& detail = {});
    bool Confirm(const std::string& text, const std::string& title);
    // The overview and sheets to print, or nothing once the reason has been shown.
    std::optional<std::vector<std::string>> PrintDocuments(const std::string& title);

    ui::DialogService& dialogs_;
    PartyWindowLinks links_;
    generator::PartyRoster roster_;
    bool rendering_ = false;

    QLabel* membersLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* openMemberButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace qel::tolvenar
