// The session's roll history: capturing what the main window shows of a character and showing it
// again, without drawing.
#include "generator/session.h"

namespace qel::generator {

ShownCharacter GeneratorSession::CaptureShown() const {
    return {currentCharacter_, raceList_, classList_, classSentence_, scoreLabels_,
            figures_,          nameBox_,  rolledBy_,  shownMade_};
}

void GeneratorSession::ShowFromHistory(const ShownCharacter& shown) {
    currentCharacter_ = shown.Hero;
    raceList_ = shown.Races;
    classList_ = shown.Classes;
    classSentence_ = shown.ClassSentence;
    scoreLabels_ = shown.ScoreLabels;
    nameBox_ = shown.NameBox;
    // Each rules has a history of its own, so the figures always belong to these classes.
    figures_ = shown.Figures;
    rolledBy_ = shown.RolledBy;
    shownMade_ = shown.Made;
    shownInHistory_ = true;
}

// A character shown since the rules were installed, and not yet kept, is not the history's.
void GeneratorSession::RememberShownCharacter() {
    if (!shownInHistory_)
        return;
    history_.UpdateCurrent(CaptureShown());
    KeepShownInKeptHistory();
}

// Only a history that is written out needs the time; a run without one reads no clock.
void GeneratorSession::RecordRolledCharacter() {
    shownMade_ = writer_ ? IsoUtcTime(clock_.NowSeconds()) : std::string();
    AddShownToHistory();
}

void GeneratorSession::AddShownToHistory() {
    history_.Add(CaptureShown());
    shownInHistory_ = true;
    if (!activeRulesIdentity_.BuiltIn && activeRulesIdentity_.Sha256.empty())
        return;
    const SavedCharacter record = RecordOfShown();
    ChangeKeptHistory([&record](StoredHistory& kept) { AddRolledCharacter(kept, record); });
}

void GeneratorSession::ShowPreviousCharacter() {
    if (!history_.CanStepBack())
        return;
    RememberShownCharacter();
    ShowFromHistory(history_.StepBack());
}

void GeneratorSession::ShowNextCharacter() {
    if (!history_.CanStepForward())
        return;
    RememberShownCharacter();
    ShowFromHistory(history_.StepForward());
}

}  // namespace qel::generator
