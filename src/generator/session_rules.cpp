// Installing rules: the built-in ones, or a file's, refused whole when they cannot take the
// character shown.
#include "generator/messages.h"
#include "generator/session.h"
#include "rules/file_io.h"
#include "rules/rules_refusals.h"

namespace qel::generator {

void GeneratorSession::InstallBuiltInRules() {
    activeRules_ = builtInRules_;
    figures_.assign(activeRules_.Classes.size(), {});
    activeRulesPath_.clear();
    activeRulesIdentity_ = BuiltInRulesIdentity();
    activeRulesBytes_.clear();
    currentCharacter_.RaceIndex = 0;
}

// Each rules brings back its own history; the character shown under them, rolled or kept, joins
// its end.
void GeneratorSession::LoadDefault() {
    RememberShownCharacter();
    InstallBuiltInRules();
    SwitchHistory();
    caption_ = kProgramCaption;
    Rejudge();
    if (raceList_.Empty())
        RollMethod1();
    else
        RecordRolledCharacter();
}

// The step that may still refuse rules that were read; on a problem the caller reinstates the
// built-in rules.
Result<void> GeneratorSession::InstallRules(GameSystem rules) {
    activeRules_ = std::move(rules);
    figures_.assign(activeRules_.Classes.size(), {});
    caption_ = std::string(kProgramCaption) + " - " + activeRules_.SystemName;
    currentCharacter_.RaceIndex = 0;
    currentCharacter_.ClassIndex = kNone;
    FindRaces();
    if (!ApplyRaceAdjustments())
        return Problem{0, "the current scores with the adjustments of " +
                              RaceLabel(activeRules_, currentCharacter_.RaceIndex) + " do not fit 0 to 255"};
    return {};
}

// The file is read once: the rules installed are those of the bytes whose digest names them.
void GeneratorSession::LoadSystem(const std::string& fileName) {
    Result<std::string> bytes = ReadWholeFile(fileName);
    if (!bytes) {
        RefuseRulesFile(fileName, bytes.Error().Message());
        return;
    }
    Result<Versioned<GameSystem>> read = ParseInstallableRules(bytes.Value());
    if (!read) {
        RefuseRulesFile(fileName, read.Error().Message());
        return;
    }
    LoadSystem(fileName, std::move(read.Value().Rules), std::move(bytes.Value()));
}

void GeneratorSession::LoadSystem(const std::string& fileName, GameSystem rules, std::optional<std::string> bytes) {
    if (!bytes) {
        Result<std::string> reread = ReadWholeFile(fileName);
        bytes = reread ? std::move(reread.Value()) : std::string();
    }
    // The character shown is kept as the player left it under the rules it belongs to.
    RememberShownCharacter();
    shownInHistory_ = false;
    if (Result<void> installed = InstallRules(std::move(rules)); !installed) {
        RefuseRulesFile(fileName, installed.Error().Reason);
        return;
    }
    activeRulesPath_ = fileName;
    activeRulesBytes_ = std::move(*bytes);
    activeRulesIdentity_ = CustomRulesIdentity(activeRulesBytes_, fileName, activeRules_.SystemName);
    if (activeRulesBytes_.empty())
        activeRulesIdentity_.Sha256.clear();
    SwitchHistory();
    FindClasses();
    DisplayScores();
    if (raceList_.Empty())
        RollMethod1();
    else
        RecordRolledCharacter();
}

void GeneratorSession::RefuseRulesFile(const std::string& fileName, const std::string& reason) {
    Message problem = MakeMessage("There was a problem loading " + fileName + ". Reverting to the default system.",
                                  "Problem loading file");
    problem.Detail = reason;
    host_.ShowMessage(problem);
    LoadDefault();
}

}  // namespace qel::generator
