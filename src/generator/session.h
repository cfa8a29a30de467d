// The generator's whole state and the operations of its main window, without the window: the
// rules in force, the character, the two lists with their selections, the score texts, the
// options and folders, and the colours. A window renders this and forwards its events here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/character_file.h"
#include "generator/display_settings.h"
#include "generator/history_store.h"
#include "generator/history_writer.h"
#include "generator/host.h"
#include "generator/list_model.h"
#include "generator/random_source.h"
#include "generator/roll_history.h"
#include "generator/settings_file.h"
#include "qel/version.h"
#include "rules/message.h"
#include "rules/model.h"
#include "rules/rules_identity.h"
#include "sheet/character_sheet.h"
#include "sheet/export_format.h"

namespace qel::generator {

inline constexpr const char* kProgramCaption = "Tolvenar v" QEL_VERSION;
inline constexpr const char* kSettingsFileName = "Tolvenar.cfg";

enum RollingMethods : int {
    kMethodI = 0,
    kMethodII = 1,
    kMethodVI = 5,
    kRollForOutcome = 6,
};

// Where the folders settle when the remembered ones are gone.
// The export folder settles on the first of Documents, Home/Documents and Home that exists.
struct StartupFolders {
    std::filesystem::path Start;      // the working folder at start-up
    std::filesystem::path Documents;  // the desktop's documents folder (may be empty or missing)
    std::filesystem::path Home;       // the home folder, the last resort
    std::filesystem::path State;      // where the history is kept between runs; empty: it is not
};

// The folders of the running program: the working folder, the documents folder as the desktop
// names it (found by the window, which knows the desktop's conventions), and the home folder.
StartupFolders CurrentStartupFolders(const std::filesystem::path& desktopDocuments);

class GeneratorSession {
  public:
    // Creation of the main window: export format Word, the built-in rules, the default colours.
    GeneratorSession(RandomSource& random, Clock& clock, GeneratorHost& host);

    // --- State, named as the rest of the generator names it; changed only by the commands below. ---
    const GameSystem& ActiveRules() const { return activeRules_; }
    const GameSystem& BuiltInRules() const { return builtInRules_; }
    const Character& CurrentCharacter() const { return currentCharacter_; }
    // The gold and percentile drawn for each class of the rules in force at the last rebuild of
    // the class list, in rules order (zeros for a class not drawn yet).
    const std::vector<sheet::ClassFigures>& Figures() const { return figures_; }
    // Those of one class; zeros for an index that names no class.
    sheet::ClassFigures FiguresOf(int cls) const;
    // Empty while the built-in rules are in force.
    const std::string& ActiveRulesPath() const { return activeRulesPath_; }
    // Which rules are in force, as character files name them: the built-in rules, or the file's
    // SHA-256 with its path and rules name. The digest is empty for rules that were not read from
    // a file (given by a caller whose file cannot be read back).
    const RulesIdentity& ActiveRulesIdentity() const { return activeRulesIdentity_; }
    // The bytes of the rules file in force, exactly as read; empty under the built-in rules.
    const std::string& ActiveRulesBytes() const { return activeRulesBytes_; }
    int RollingMethod() const { return rollingMethod_; }
    const GeneratorOptions& Options() const { return options_; }
    sheet::ExportFormat ExportFormat() const { return exportFormat_; }
    const std::string& ExportFolder() const { return exportFolder_; }
    const std::string& RulesFolder() const { return rulesFolder_; }
    const std::string& LastExportPath() const { return lastExportPath_; }
    bool ExportSucceeded() const { return exportSucceeded_; }
    const DisplaySettings& Colours() const { return colours_; }
    const DisplaySettings& DefaultColours() const { return defaultColours_; }
    int RollForRace() const { return rollForRace_; }
    int RollForClass() const { return rollForClass_; }

    // --- What the main window shows. ---
    // The main window's race list (object name lstRace): capitalised race names, each item's value
    // the race index.
    const ListModel& RaceList() const { return raceList_; }
    // Its class list (lstClass): capitalised class names, each item's value the class index.
    const ListModel& ClassList() const { return classList_; }
    const std::string& ClassSentence() const { return classSentence_; }
    const std::array<std::string, kAbilityCount>& ScoreLabels() const { return scoreLabels_; }
    const std::string& Caption() const { return caption_; }

    // --- Menu states. ---
    bool DefaultRulesChecked() const { return activeRulesPath_.empty(); }
    bool FormatChecked(sheet::ExportFormat format) const { return format == exportFormat_; }
    // Re-evaluated each time the Character menu opens.
    bool DetailsEnabled() const { return classList_.Selected() >= 0; }

    // --- Options, folders and colours. ---
    void ChooseExportFormat(sheet::ExportFormat format) { exportFormat_ = format; }
    void SetExportFolder(const std::string& folder) { exportFolder_ = folder; }
    void SetRulesFolder(const std::string& folder) { rulesFolder_ = folder; }
    void SetRevertRoll(bool on) { options_.RevertRoll = on; }
    void SetAddLanguages(bool on) { options_.AddLanguages = on; }
    void SetMonospace(bool on) { options_.Monospace = on; }
    // Takes the colours and has the window repaint with them.
    void ApplyColours(const DisplaySettings& colours);

    // --- Lists (window clicks and selections from code go the same way). ---
    void SelectRace(int position);
    void SelectClass(int position);

    // --- The character. Each command rebuilds the lists and score texts that depend on it. ---
    void SetCharacterName(const std::string& name) { currentCharacter_.Name = name; }
    // Scores rolled elsewhere (given to qel sheet) become the character's rolled scores, judged
    // under the rules in force; before any rules are installed, installing them judges these first.
    void UseRolledScores(const Scores& scores);
    // The character the modify dialog kept: it becomes the current character, the race list, the
    // class list (with fresh gold and percentiles) and the score texts are rebuilt, and a changed
    // character joins the history. False, changing nothing, when no race accepts its scores.
    bool KeepModifiedCharacter(Character modified);
    // The totals an advanced roll kept: as a Method I roll that drew them. False, changing
    // nothing, when no race accepts them.
    bool KeepAdvancedRoll(const Scores& totals);

    // --- Rolling. ---
    void SetRollingMethod(int method) { rollingMethod_ = method; }
    // The target of "Roll for outcome", which becomes the rolling method: a race index, and a class
    // index or kNone for any class.
    void ChooseRollForTarget(int race, int cls);
    void RollMethod1();
    // "Roll for outcome": scores that the target race and class accept, drawn at once; false, after
    // the message saying so, when no roll can give them under the rules in force.
    bool RollMethod7();
    void Reroll();

    // --- Roll history: every character rolled in this run, as the window showed it. ---
    // The name box belongs to what is shown: the window reports every change of its text.
    const std::string& NameBoxText() const { return nameBox_; }
    void EditNameBox(const std::string& text) { nameBox_ = text; }
    const RollHistory& History() const { return history_; }
    bool CanShowPreviousCharacter() const { return history_.CanStepBack(); }
    bool CanShowNextCharacter() const { return history_.CanStepForward(); }
    // Show the character rolled before or after the one shown, exactly as it was left, drawing
    // nothing; the one shown is kept as it is now. Nothing happens at either end.
    void ShowPreviousCharacter();
    void ShowNextCharacter();

    // --- Characters kept in files (session_characters.cpp). ---
    // The character shown as its file keeps it: the name box's text, the scores, race and class,
    // the figures of the selected class, the method that rolled it, when it was made and the rules
    // in force. Refused ("Choose a class.") while no class is selected.
    Result<SavedCharacter> ShownCharacterRecord() const;
    // Opens a character read from fromPath: under the rules in force when it was made under them,
    // else after asking the player (its own rules loaded, or the rules in force when they still
    // accept it). True when it is shown, drawing nothing, at the end of the history.
    bool OpenCharacter(const SavedCharacter& character, const std::string& fromPath);
    // The character files opened or saved most recently, most recent first (at most 8).
    const std::vector<std::string>& RecentCharacterFiles() const { return stored_.RecentCharacterFiles; }
    void RememberSavedCharacter(const std::string& path);
    void ForgetRecentCharacterFile(const std::string& path);
    // The histories of all rules as they are kept between runs.
    const StoredHistory& KeptHistory() const { return stored_; }
    // Writes the history out from now on (StartUp makes a background writer for a state folder).
    void UseHistoryWriter(std::unique_ptr<HistoryWriter> writer) { writer_ = std::move(writer); }

    // --- Rules. ---
    void LoadDefault();
    void LoadSystem(const std::string& fileName);
    // As LoadSystem, for rules the caller has already read from fileName, with the bytes they were
    // read from; without them the file is read again for its identity.
    void LoadSystem(const std::string& fileName, GameSystem rules, std::optional<std::string> bytes = std::nullopt);

    // --- Export. ---
    // The export command: the name box's text and the class list's selection are exported into the
    // export folder in the export format. Returns the report to show: one of the
    // missing-information messages, success or failure.
    Message ExportCharacter(const std::string& nameText);

    // --- Dialogs opened from the menus. Each runs a working copy through the host and applies
    // what the dialog kept in one step when it closes. ---
    void Modify();
    void ChooseRollingMethod();
    void ChooseColours();

    // --- Start-up and shut-down. ---
    void StartUp(const StartupFolders& folders);
    // Writes the settings file into the working folder of the start-up; the problem on failure
    // (which the program ignores).
    Result<void> ShutDown();
    // What the settings file holds, taken from and given to the session.
    SavedSettings CollectSettings() const;
    void AdoptSettings(const SavedSettings& settings);

  private:
    // The steps that rebuild what depends on the character. After a change of scores they run as
    // Rejudge runs them: FindRaces, ApplyRaceAdjustments, FindClasses, DisplayScores.
    void FindRaces();
    void FindClasses();
    void DisplayScores();
    bool ApplyRaceAdjustments();
    void Rejudge();
    bool RaceQualifies(int race) const;
    bool AnyRacePossible() const;
    bool ClassAllowed(int cls) const;
    void OnRaceClicked();
    void DrawClassFigures(int cls);

    int RollDice(std::uint8_t count, std::int16_t sides);
    void ReseedFromClock();
    // The Revert option: after a roll the rolling method falls back to Method I.
    void RevertRollingMethodIfAsked();
    void RunAdvancedRoll();
    // After the roll for outcome: the lists show the target race and its classes.
    void SettleOnRollForRace();

    void RefuseCharacter(const std::string& fromPath, const std::string& reason);
    bool OpenUnderRulesInForce(const SavedCharacter& character, const std::string& fromPath);
    bool OpenUnderBuiltInRules(const SavedCharacter& character, const std::string& fromPath);
    bool OpenUnderOtherRules(const SavedCharacter& character, const std::string& fromPath);
    void ShowSavedCharacter(const SavedCharacter& character, const Scores& adjusted);
    void PutSavedCharacter(const SavedCharacter& character, const Scores& adjusted);
    void PickClass(int position);

    // The kept histories (session_kept_history.cpp).
    void ChangeKeptHistory(const std::function<void(StoredHistory&)>& change);
    SavedCharacter RecordOfShown() const;
    void SwitchHistory();
    void KeepShownInKeptHistory();
    void ReadKeptHistory(const std::filesystem::path& stateFolder);

    ShownCharacter CaptureShown() const;
    void ShowFromHistory(const ShownCharacter& shown);
    // Keeps what is shown now as the current character of the history: every roll calls it before
    // it changes anything, so that stepping back returns to the character as the player left it.
    void RememberShownCharacter();
    // A new character is shown: it joins the end of the history, stamped with the time.
    void RecordRolledCharacter();
    void AddShownToHistory();

    void InstallBuiltInRules();
    // The step that may still refuse rules that were read; the caller then reinstates the built-in
    // rules.
    Result<void> InstallRules(GameSystem rules);
    // Shows why the file was refused and reinstates the built-in rules.
    void RefuseRulesFile(const std::string& fileName, const std::string& reason);

    GameSystem activeRules_;
    const GameSystem builtInRules_;
    std::vector<sheet::ClassFigures> figures_;
    Character currentCharacter_;
    std::string activeRulesPath_;
    RulesIdentity activeRulesIdentity_ = BuiltInRulesIdentity();
    std::string activeRulesBytes_;
    int rollingMethod_ = kMethodI;
    GeneratorOptions options_;
    sheet::ExportFormat exportFormat_ = sheet::ExportFormat::WordDocument;
    std::string exportFolder_;
    std::string rulesFolder_;
    std::string startFolder_;
    std::string lastExportPath_;
    bool exportSucceeded_ = false;
    DisplaySettings colours_;
    const DisplaySettings defaultColours_;
    int rollForRace_ = 0;
    int rollForClass_ = 0;

    ListModel raceList_;
    ListModel classList_;
    std::string classSentence_ = "Should this character be human, the following classes are availible:";
    std::array<std::string, kAbilityCount> scoreLabels_{"Str:", "Dex:", "Con:", "Int:", "Wis:", "Cha:"};
    std::string caption_ = kProgramCaption;
    bool fillingRaces_ = false;
    std::string nameBox_;
    RollHistory history_;
    bool shownInHistory_ = false;  // the character shown is the history's current one
    int rolledBy_ = kMethodI;
    std::string shownMade_;
    bool keepFigures_ = false;  // the class list is rebuilt without drawing
    StoredHistory stored_;
    std::unique_ptr<HistoryWriter> writer_;  // after stored_, which it writes: flushed first

    RandomSource& random_;
    Clock& clock_;
    GeneratorHost& host_;
};

}  // namespace qel::generator
