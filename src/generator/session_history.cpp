// The session's roll history: capturing what the main window shows of a character and showing it
// again, without drawing.
#include "generator/session.h"

namespace qel::generator {

ShownCharacter GeneratorSession::CaptureShown() const {
    return {currentCharacter_, raceList_, classList_, classSentence_, scoreLabels_, figures_, nameBox_};
}

void GeneratorSession::ShowFromHistory(const ShownCharacter& shown) {
    currentCharacter_ = shown.Hero;
    raceList_ = shown.Races;
    classList_ = shown.Classes;
    classSentence_ = shown.ClassSentence;
    scoreLabels_ = shown.ScoreLabels;
    nameBox_ = shown.NameBox;
    // Loading other rules empties the history, so the figures always belong to these classes.
    figures_ = shown.Figures;
}

void GeneratorSession::RememberShownCharacter() {
    history_.UpdateCurrent(CaptureShown());
}

void GeneratorSession::RecordRolledCharacter() {
    history_.Add(CaptureShown());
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
