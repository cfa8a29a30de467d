// frmGenerate's side of the party window: the window is made once and raised again each time
// Party... is chosen, so the party lasts as long as the program runs.
#include "generator/ui/documents_folder.h"
#include "generator/ui/main_window.h"
#include "generator/ui/party_window.h"

namespace qel::tolvenar {

void MainWindow::ShowParty() {
    if (partyWindow_ == nullptr) {
        PartyWindowLinks links;
        links.shownCharacter = [this] { return session_.ShownCharacterRecord(); };
        links.rulesBytes = [this] { return session_.ActiveRulesBytes(); };
        links.openInMainWindow = [this](const generator::SavedCharacter& member) { ShowPartyMember(member); };
        links.documents = DesktopDocumentsFolder();
        partyWindow_ = new PartyWindow(this, dialogs_, std::move(links), session_.BuiltInRules());
    }
    partyWindow_->show();
    partyWindow_->raise();
    partyWindow_->activateWindow();
}

// A member is opened as a character file is, from no file of its own: under its own rules or the
// rules in force, as the player chooses when they differ.
void MainWindow::ShowPartyMember(const generator::SavedCharacter& member) {
    if (!session_.OpenCharacter(member, ""))
        return;
    Render();
    raise();
    activateWindow();
}

}  // namespace qel::tolvenar
