// frmGenerate's side of the party window: the window is made once and raised again each time
// Party... is chosen, so the party lasts as long as the program runs.
#include <QLineEdit>
#include <algorithm>

#include "generator/messages.h"
#include "generator/party_print.h"
#include "generator/ui/documents_folder.h"
#include "generator/ui/main_window.h"
#include "generator/ui/party_window.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {

void MainWindow::ShowParty() {
    if (partyWindow_ == nullptr) {
        PartyWindowLinks links;
        links.shownCharacter = [this] { return ShownCharacterForParty(); };
        links.rulesBytes = [this] { return session_.ActiveRulesBytes(); };
        links.openInMainWindow = [this](const generator::SavedCharacter& member) { ShowPartyMember(member); };
        links.documents = DesktopDocumentsFolder();
        partyWindow_ = new PartyWindow(this, dialogs_, std::move(links), session_.BuiltInRules());
    }
    partyWindow_->show();
    partyWindow_->raise();
    partyWindow_->activateWindow();
}

Result<generator::SavedCharacter> MainWindow::ShownCharacterForParty() const {
    const std::optional<std::int32_t> cls = session_.ClassList().SelectedValue();
    if (session_.CurrentCharacter().RaceIndex < 0 || !cls)
        return Problem{0, "choose a race and a class for it first"};
    const std::string name = ui::FromQt(nameBox_->text());
    if (name.empty())
        return Problem{0, "type a name for it first"};
    Character character = session_.CurrentCharacter();
    character.Name = name;
    character.ClassIndex = static_cast<std::int16_t>(*cls);
    const sheet::ClassFigures figures = session_.FiguresOf(*cls);
    return generator::MakeSavedCharacter(session_.ActiveRules(), character, figures.StartingGold,
                                         figures.StrengthPercentile, session_.RollingMethod(),
                                         session_.ActiveRulesIdentity(), clock_.NowSeconds());
}

// A member made under other rules is not shown under these: the player loads its rules first.
void MainWindow::ShowPartyMember(const generator::SavedCharacter& member) {
    if (!member.Rules.SameRules(session_.ActiveRulesIdentity())) {
        const std::string rules = member.Rules.BuiltIn
                                      ? std::string("the built-in rules")
                                      : "the rules \"" + member.Rules.RulesName + "\" (" + member.Rules.Path + ")";
        Message message = generator::MakeMessage(
            member.Name + " was made under " + rules + ". Load those rules to show the character here.", "Party",
            MessageButtons::Ok, true);
        dialogs_.ShowMessage(this, message);
        return;
    }
    Character character = generator::CharacterOfSaved(member);
    character.ClassIndex = kNone;
    if (!session_.KeepModifiedCharacter(character))
        return;
    const auto position = [](const generator::ListModel& list, int value) {
        const std::vector<std::int32_t> values = list.ItemValues();
        const auto found = std::find(values.begin(), values.end(), value);
        return found == values.end() ? -1 : static_cast<int>(found - values.begin());
    };
    session_.SelectRace(position(session_.RaceList(), member.RaceIndex));
    session_.SelectClass(position(session_.ClassList(), member.ClassIndex));
    session_.EditNameBox(member.Name);
    Render();
    raise();
    activateWindow();
}

}  // namespace qel::tolvenar
