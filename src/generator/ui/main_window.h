// frmGenerate: the generator's main window. It renders the engine's session (scores, lists, captions,
// check marks, colours) and forwards every event to it.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>

#include "generator/character_file.h"
#include "generator/session.h"
#include "generator/ui/window_host.h"
#include "ui/dialog_service.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace qel::tolvenar {

class CharacterFileActions;
class ChoiceList;
class PartyWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    MainWindow(generator::RandomSource& random, generator::Clock& clock, ui::DialogService& dialogs);
    ~MainWindow() override;

    generator::GeneratorSession& Session() { return session_; }
    ui::DialogService& Dialogs() { return dialogs_; }

    // Loading: settings from the working folder, the rules, the first character, the colours.
    // The roll history is kept in the state folder between runs; without one, only for this run.
    void StartUp(const std::filesystem::path& stateFolder = {});
    // Writes the settings once; later calls (the session ending, then the window closing) do nothing.
    void SaveSettings();

    // Opens a character file, as Open character... does once the file is chosen (the command line
    // and a double-click in a file manager come here). True when the character is shown.
    bool OpenCharacterFile(const std::filesystem::path& path);

    // Renders the whole session state.
    void Render();
    void SetColours();

  signals:
    void Closed();

  public slots:
    void Reroll();
    void ExportCharacter();
    void ShowDetails();
    void Modify();
    void ChooseRollingMethod();
    void LoadDefault();
    void LoadCustomRules();
    void ChooseExportFolder();
    void ChooseColours();
    void ShowAbout();
    void ReadHelp();
    void ShowWhyNot();
    void ShowPreviousCharacter();
    void ShowNextCharacter();
    void ShowParty();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void BuildExportsMenu();
    void BuildCharacterMenu();
    void BuildRulesAndOptionsMenus();
    void BuildHelpMenu();
    void FitScoreLabels();
    void RenderScoreLabels();
    void RenderLists();
    void RenderMenus();
    void RenderHistoryItems();
    void RenderNameBox();
    void RaceChosen(int row);
    void ClassChosen(int row);
    // A member of the party window shown here.
    void ShowPartyMember(const generator::SavedCharacter& member);

    ui::DialogService& dialogs_;
    WindowHost host_;
    generator::GeneratorSession session_;
    bool rendering_ = false;
    bool settingsSaved_ = false;
    int fittedScoreWidth_ = 0;

    std::array<QLabel*, kAbilityCount> scoreLabels_{};
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* rerollButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* raceLabel_ = nullptr;
    ChoiceList* raceList_ = nullptr;
    QLabel* classLabel_ = nullptr;
    ChoiceList* classList_ = nullptr;

    std::array<QAction*, 4> formatItems_{};
    QAction* detailsItem_ = nullptr;
    QAction* previousCharacterItem_ = nullptr;
    QAction* nextCharacterItem_ = nullptr;
    QAction* defaultSystemItem_ = nullptr;
    QAction* revertRollItem_ = nullptr;
    QAction* addLanguagesItem_ = nullptr;
    QAction* monospaceItem_ = nullptr;
    QMenu* characterMenu_ = nullptr;
    PartyWindow* partyWindow_ = nullptr;  // made the first time Party... is chosen
    CharacterFileActions* characterFiles_ = nullptr;
};

}  // namespace qel::tolvenar
