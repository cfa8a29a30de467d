// The generator's whole state and the operations of its main window, without the window: the
// rules in force, the character, the two lists with their selections, the score texts, the
// options and folders, and the colours. A window renders this and forwards its events here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "generator/display_settings.h"
#include "generator/host.h"
#include "generator/list_model.h"
#include "generator/random_source.h"
#include "generator/settings_file.h"
#include "qel/version.h"
#include "rules/model.h"

namespace qel::gen {

inline constexpr const char* kProgramCaption = "Tolvenar v" QEL_VERSION;
inline constexpr const char* kSettingsFileName = "Tolvenar.cfg";

enum RollingMethods : int {
    kMethodI = 0,
    kMethodII = 1,
    kMethodVI = 5,
    kRollForOutcome = 6,
};

enum ExportFormats : int { kPlainText = 0, kHtml = 1, kRichText = 2, kWordDocument = 3 };

// Where the folders settle when the remembered ones are gone.
// The export folder settles on the first of Documents, Home/Documents and Home that exists.
struct StartupFolders {
    std::filesystem::path Start;      // the working folder at start-up
    std::filesystem::path Documents;  // the desktop's documents folder (may be empty or missing)
    std::filesystem::path Home;       // the home folder, the last resort
};

// The folders of the running program: the working folder, the documents folder as the desktop
// names it (found by the window, which knows the desktop's conventions), and the home folder.
StartupFolders CurrentStartupFolders(const std::filesystem::path& desktopDocuments);

class GeneratorSession {
  public:
    // Creation of the main window: export format Word, the built-in rules, the default colours.
    GeneratorSession(RandomSource& random, Clock& clock, GeneratorHost& host);

    // --- State, named as the rest of the generator names it. ---
    GameSystem ActiveRules;
    const GameSystem BuiltInRules;
    Character CurrentCharacter;
    std::string ActiveRulesPath;  // empty while the built-in rules are in force
    int RollingMethod = kMethodI;
    GeneratorOptions Options;
    int ExportFormat = kWordDocument;
    std::string ExportFolder;
    std::string RulesFolder;
    std::string StartFolder;
    std::string LastExportPath;
    bool ExportSucceeded = false;
    DisplaySettings Colours;
    const DisplaySettings DefaultColours;
    int RollForRace = 0;
    int RollForClass = 0;

    // --- What the main window shows. ---
    ListModel RaceList;   // lstRace: capitalised race names, item value = race index
    ListModel ClassList;  // lstClass: capitalised class names, item value = class index
    std::string ClassSentence = "Should this character be human, the following classes are availible:";
    std::array<std::string, kAbilityCount> ScoreLabels{"Str:", "Dex:", "Con:", "Int:", "Wis:", "Cha:"};
    std::string Caption = kProgramCaption;
    bool FillingRaces = false;

    // --- Menu states. ---
    bool DefaultRulesChecked() const { return ActiveRulesPath.empty(); }
    bool FormatChecked(int format) const { return format == ExportFormat; }
    // Re-evaluated each time the Character menu opens.
    bool DetailsEnabled() const { return ClassList.Selected() >= 0; }
    void ChooseExportFormat(int format);

    // --- Lists (window clicks and selections from code go the same way). ---
    void SelectRace(int position);
    void SelectClass(int position);
    void FindRaces();
    void FindClasses();
    void DisplayScores();
    bool ApplyRaceAdjustments();
    bool RaceQualifies(int race) const;
    bool AnyRacePossible() const;
    bool ClassAllowed(int cls) const;
    // FindRaces, ApplyRaceAdjustments, FindClasses, DisplayScores: after any change of scores.
    void Rejudge();

    // --- Rolling. ---
    void RollMethod1();
    // Returns false when the search gave up (the timeout message has been shown).
    bool RollMethod7();
    void Reroll();
    int RollDice(std::uint8_t count, std::int16_t sides);
    void ReseedFromClock();
    RandomSource& Random() { return random_; }
    Clock& Time() { return clock_; }
    GeneratorHost& Host() { return host_; }

    // --- Rules. ---
    void LoadDefault();
    void LoadSystem(const std::string& fileName);

    // --- Dialogs opened from the menus; each runs through the host. ---
    void Modify();
    void ChooseRollingMethod();
    void ChooseColours();

    // --- Start-up and shut-down. ---
    void StartUp(const StartupFolders& folders);
    // Writes the settings file into StartFolder; the reason on failure (which the program ignores).
    std::optional<std::string> ShutDown();
    // What the settings file holds, taken from and given to the session.
    SavedSettings CollectSettings() const;
    void AdoptSettings(const SavedSettings& settings);

  private:
    void InstallBuiltInRules();
    void OnRaceClicked();
    void DrawClassFigures(CharacterClass& cls);
    bool InstallRulesFile(const std::string& fileName, std::string& reason);

    RandomSource& random_;
    Clock& clock_;
    GeneratorHost& host_;
};

}  // namespace qel::gen
