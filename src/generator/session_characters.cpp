// Characters kept in files: the record of the character shown, and opening one again, under its
// own rules when they are at hand and under the rules in force only when they still accept it.
//
// Opening draws nothing: the saved class shows the gold and percentile of the file, and the other
// classes of the list are left undrawn until the player picks one (SelectClass draws them then),
// so that merely opening a file never uses the random source.
#include <system_error>

#include "generator/character_fit.h"
#include "generator/messages.h"
#include "generator/recent_files.h"
#include "generator/session.h"
#include "rules/file_io.h"
#include "rules/rules_refusals.h"
#include "sheet/export_command.h"

namespace qel::generator {
namespace {

constexpr const char* kOpenTitle = "Open character";

std::string Called(const SavedCharacter& character) {
    return character.Name.empty() ? std::string("The character") : "\"" + character.Name + "\"";
}

std::string RulesInForce(const RulesIdentity& identity, const GameSystem& rules) {
    return identity.BuiltIn ? std::string("the built-in rules") : "the rules \"" + rules.SystemName + "\"";
}

std::string MadeUnder(const SavedCharacter& character) {
    if (character.Rules.BuiltIn)
        return Called(character) + " was made under the built-in rules";
    return Called(character) + " was made under the rules \"" + character.Rules.RulesName + "\" of the file " +
           character.Rules.Path;
}

Message Question(std::string text, std::string yes) {
    Message question = MakeMessage(std::move(text), kOpenTitle, MessageButtons::YesNo);
    question.YesText = std::move(yes);
    question.NoText = "Cancel";
    return question;
}

}  // namespace

// A name and a class are asked for as the export asks for them, in the same words.
Result<SavedCharacter> GeneratorSession::ShownCharacterRecord() const {
    sheet::ExportRequest asked;
    asked.NameText = nameBox_;
    asked.SelectedClass = classList_.SelectedValue().value_or(kNone);
    if (std::optional<Message> missing = sheet::MissingInformation(asked))
        return Problem{0, missing->Text, ProblemKind::MissingInformation};
    if (!activeRulesIdentity_.BuiltIn && activeRulesIdentity_.Sha256.empty())
        return Problem{0, "the rules in force cannot be named: their file could not be read again"};
    SavedCharacter saved = RecordOfShown();
    if (saved.Made.empty())
        saved.Made = IsoUtcTime(clock_.NowSeconds());
    return saved;
}

bool GeneratorSession::OpenCharacter(const SavedCharacter& character, const std::string& fromPath) {
    bool shown = false;
    if (character.Rules.SameRules(activeRulesIdentity_))
        shown = OpenUnderRulesInForce(character, fromPath);
    else if (character.Rules.BuiltIn)
        shown = OpenUnderBuiltInRules(character, fromPath);
    else
        shown = OpenUnderOtherRules(character, fromPath);
    if (shown)
        ChangeKeptHistory([&fromPath](StoredHistory& kept) { AddRecentFile(kept.RecentCharacterFiles, fromPath); });
    return shown;
}

void GeneratorSession::RefuseCharacter(const std::string& fromPath, const std::string& reason) {
    host_.ShowMessage(MakeMessage(fromPath + " cannot be opened: " + reason, kOpenTitle, MessageButtons::Ok, true));
}

bool GeneratorSession::OpenUnderRulesInForce(const SavedCharacter& character, const std::string& fromPath) {
    if (std::optional<Problem> wrong = CheckAgainstRules(character, activeRules_)) {
        RefuseCharacter(fromPath, wrong->Reason);
        return false;
    }
    ShowSavedCharacter(character, character.AdjustedScores);
    return true;
}

bool GeneratorSession::OpenUnderBuiltInRules(const SavedCharacter& character, const std::string& fromPath) {
    if (std::optional<Problem> wrong = CheckAgainstRules(character, builtInRules_)) {
        RefuseCharacter(fromPath, wrong->Reason);
        return false;
    }
    const std::string text = MadeUnder(character) + ", and " + RulesInForce(activeRulesIdentity_, activeRules_) +
                             " are in force. Use the built-in rules and show the character?";
    if (host_.ShowMessage(Question(text, "Use built-in rules")) != MessageAnswer::Yes)
        return false;
    LoadDefault();
    return OpenUnderRulesInForce(character, fromPath);
}

// The rules file it names is looked at once: the bytes whose digest matches are the bytes loaded.
bool GeneratorSession::OpenUnderOtherRules(const SavedCharacter& character, const std::string& fromPath) {
    const std::string inForce = RulesInForce(activeRulesIdentity_, activeRules_);
    std::error_code error;
    const bool exists = !character.Rules.Path.empty() && std::filesystem::exists(character.Rules.Path, error);
    Result<std::string> bytes = exists ? ReadWholeFile(character.Rules.Path) : Result<std::string>(Problem{});
    if (bytes && CustomRulesIdentity(bytes.Value(), character.Rules.Path, "").Sha256 == character.Rules.Sha256) {
        Result<Versioned<GameSystem>> rules = ParseInstallableRules(bytes.Value());
        if (!rules) {
            RefuseCharacter(fromPath,
                            "its rules file " + character.Rules.Path + " cannot be loaded: " + rules.Error().Message());
            return false;
        }
        if (std::optional<Problem> wrong = CheckAgainstRules(character, rules.Value().Rules)) {
            RefuseCharacter(fromPath, wrong->Reason);
            return false;
        }
        const std::string text =
            MadeUnder(character) + ", and " + inForce + " are in force. Load its rules and show the character?";
        if (host_.ShowMessage(Question(text, "Load its rules")) != MessageAnswer::Yes)
            return false;
        LoadSystem(character.Rules.Path, std::move(rules.Value().Rules), std::move(bytes.Value()));
        // Refused after all (the rules cannot take the character shown): the player has been told.
        if (!character.Rules.SameRules(activeRulesIdentity_))
            return false;
        return OpenUnderRulesInForce(character, fromPath);
    }
    const std::string told = MadeUnder(character) + (exists ? ", which has changed since." : ", which is missing.");
    Result<Character> fitted = CharacterUnderRules(activeRules_, character);
    if (!fitted) {
        host_.ShowMessage(MakeMessage(told + " It cannot be opened under " + inForce + ": " + fitted.Error().Reason,
                                      kOpenTitle, MessageButtons::Ok, true));
        return false;
    }
    const std::string text = told + " Open it under " + inForce +
                             "? Its adjustments, saving throws and skills will then come from " + inForce + ".";
    if (host_.ShowMessage(Question(text, "Open under rules in force")) != MessageAnswer::Yes)
        return false;
    ShowSavedCharacter(character, fitted.Value().AdjustedScores);
    return true;
}

// Shows the character with its own figures for its class, drawing nothing, and puts it at the end
// of the history.
void GeneratorSession::ShowSavedCharacter(const SavedCharacter& character, const Scores& adjusted) {
    RememberShownCharacter();
    PutSavedCharacter(character, adjusted);
    AddShownToHistory();
}

// The lists of the character as FindRaces and FindClasses make them, with the file's figures for
// its class and none drawn for the others.
void GeneratorSession::PutSavedCharacter(const SavedCharacter& character, const Scores& adjusted) {
    currentCharacter_.Name = character.Name;
    currentCharacter_.RolledScores = character.RolledScores;
    currentCharacter_.AdjustedScores = adjusted;
    currentCharacter_.RaceIndex = character.RaceIndex;
    currentCharacter_.ClassIndex = character.ClassIndex;
    nameBox_ = character.Name;
    figures_.assign(activeRules_.Classes.size(), {});
    if (character.ClassIndex >= 0)
        At(figures_, character.ClassIndex) = {character.StartingGold, character.StrengthPercentile};
    FindRaces();
    keepFigures_ = true;
    FindClasses();
    keepFigures_ = false;
    DisplayScores();
    rolledBy_ = character.RollingMethod;
    shownMade_ = character.Made;
}

void GeneratorSession::RememberSavedCharacter(const std::string& path) {
    ChangeKeptHistory([&path](StoredHistory& kept) { AddRecentFile(kept.RecentCharacterFiles, path); });
}

void GeneratorSession::ForgetRecentCharacterFile(const std::string& path) {
    ChangeKeptHistory([&path](StoredHistory& kept) { std::erase(kept.RecentCharacterFiles, path); });
}

}  // namespace qel::generator
