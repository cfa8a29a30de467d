// frmGenerate's menus: captions, access keys, separators, check marks and enabled states.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "generator/ui/character_file_actions.h"
#include "generator/ui/main_window.h"
#include "generator/ui/print_actions.h"
#include "ui/menu_items.h"
#include "ui/object_names.h"

namespace qel::tolvenar {
namespace {

// Looked up by export format number in BuildExportsMenu, so the captions stand in the order of the
// numbers ExportFormatFromNumber takes; each ampersand marks an access key.
const char* const kFormatCaptions[] = {
    "Export to &plain text (.txt) file",
    "Export to &HTML (.htm) file",
    "Export to &rich text (.rtf) file",
    "Export to &Word document (.doc)",
};

}  // namespace

// The calls' order is the order of the menus on the menu bar: Exports, Character, Rules, Options,
// Help. The constructor runs this before RenderMenus, which uses the stored item pointers.
void MainWindow::BuildMenus() {
    BuildExportsMenu();
    BuildCharacterMenu();
    BuildRulesAndOptionsMenus();
    BuildHelpMenu();
}

void MainWindow::BuildExportsMenu() {
    QMenu* menu = ui::AddMenu(menuBar(), tr("&Exports"), "mnuExports");
    connect(ui::AddItem(menu, tr("Export &Folder..."), "itmFolder"), &QAction::triggered, this,
            &MainWindow::ChooseExportFolder);
    menu->addSeparator();
    // One checkable item per export format; the same number picks the caption, the object name and
    // the slot in formatItems_ that RenderMenus later checks.
    for (int number = 0; number < sheet::kExportFormatCount; ++number) {
        formatItems_[number] =
            ui::AddCheckItem(menu, tr(kFormatCaptions[number]), ui::IndexedName("itmFormat", number));
        // Taken as valid for every number below kExportFormatCount, since the result is
        // dereferenced at once.
        const sheet::ExportFormat format = *sheet::ExportFormatFromNumber(number);
        // The format is captured by value, so each item chooses its own. RenderMenus then sets
        // every format's mark from the session, not only the one just clicked.
        connect(formatItems_[number], &QAction::triggered, this, [this, format] {
            session_.ChooseExportFormat(format);
            RenderMenus();
        });
    }
    menu->addSeparator();
    connect(ui::AddItem(menu, tr("&Export character"), "itmExport"), &QAction::triggered, this,
            &MainWindow::ExportCharacter);
    menu->addSeparator();
    // The name is read through the lambda when printing runs, so it is the name box's text at that
    // moment, not when the menu was built.
    new PrintActions(*menu, *this, [this] { return nameBox_->text(); });
}

void MainWindow::BuildCharacterMenu() {
    characterMenu_ = ui::AddMenu(menuBar(), tr("&Character"), "mnuCharacter");
    // The file actions add their items to the Character menu first, above this separator; the
    // pointer is kept for OpenCharacterFile.
    characterFiles_ = new CharacterFileActions(*characterMenu_, *this);
    characterMenu_->addSeparator();
    // Kept so that the enabled state can be set again when the menu opens and in RenderMenus.
    detailsItem_ = ui::AddItem(characterMenu_, tr("Character &details..."), "itmDetails");
    connect(detailsItem_, &QAction::triggered, this, &MainWindow::ShowDetails);
    connect(ui::AddItem(characterMenu_, tr("Why &not?..."), "itmWhyNot"), &QAction::triggered, this,
            &MainWindow::ShowWhyNot);
    characterMenu_->addSeparator();
    connect(ui::AddItem(characterMenu_, tr("&Modify..."), "itmModifyCharacter"), &QAction::triggered, this,
            &MainWindow::Modify);
    characterMenu_->addSeparator();
    connect(ui::AddItem(characterMenu_, tr("&Rolling method..."), "itmRollingMethod"), &QAction::triggered, this,
            &MainWindow::ChooseRollingMethod);
    // Rerolling from the menu takes two steps, opening the Reroll submenu and then choosing its
    // one item, so a stray click does not throw the character away.
    QMenu* reroll = characterMenu_->addMenu(tr("Reroll"));
    reroll->setObjectName("mnuReroll");
    // The submenu and its action carry the same object name.
    reroll->menuAction()->setObjectName("mnuReroll");
    QAction* rerollItem = ui::AddItem(reroll, tr("Really reroll"), "itmReroll");
    // Alt+R is shared by the Rules menu and the Reroll button, so it cannot be trusted to roll.
    rerollItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(rerollItem, &QAction::triggered, this, &MainWindow::Reroll);
    characterMenu_->addSeparator();
    // Alt+Left and Alt+Right belong to the help window too; each pair works only in its own window.
    previousCharacterItem_ = ui::AddItem(characterMenu_, tr("&Previous character"), "itmPreviousCharacter");
    previousCharacterItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    previousCharacterItem_->setShortcutContext(Qt::WindowShortcut);
    connect(previousCharacterItem_, &QAction::triggered, this, &MainWindow::ShowPreviousCharacter);
    nextCharacterItem_ = ui::AddItem(characterMenu_, tr("Ne&xt character"), "itmNextCharacter");
    nextCharacterItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    nextCharacterItem_->setShortcutContext(Qt::WindowShortcut);
    connect(nextCharacterItem_, &QAction::triggered, this, &MainWindow::ShowNextCharacter);
    characterMenu_->addSeparator();
    connect(ui::AddItem(characterMenu_, tr("P&arty..."), "itmParty"), &QAction::triggered, this,
            &MainWindow::ShowParty);
    // The details item follows the class list each time the menu opens.
    connect(characterMenu_, &QMenu::aboutToShow, this, [this] {
        detailsItem_->setEnabled(session_.DetailsEnabled());
        // The Previous and Next items are refreshed here too, since the history can change between
        // renders.
        RenderHistoryItems();
    });
}

void MainWindow::BuildRulesAndOptionsMenus() {
    QMenu* rules = ui::AddMenu(menuBar(), tr("&Rules"), "mnuSystem");
    // Checkable, yet its mark is set by RenderMenus after LoadDefault renders, so it follows the
    // rules in force rather than the click.
    defaultSystemItem_ = ui::AddCheckItem(rules, tr("Use &default rules"), "itmDefaultSys");
    connect(defaultSystemItem_, &QAction::triggered, this, &MainWindow::LoadDefault);
    connect(ui::AddItem(rules, tr("&Load custom rules..."), "itmCustomSys"), &QAction::triggered, this,
            &MainWindow::LoadCustomRules);

    QMenu* options = ui::AddMenu(menuBar(), tr("&Options"), "mnuOptions");
    revertRollItem_ = ui::AddCheckItem(options, tr("&Revert to method I after each roll"), "itmRevertRoll");
    addLanguagesItem_ = ui::AddCheckItem(options, tr("&Add languages to nonweapon proficiencies"), "itmAddLang");
    monospaceItem_ = ui::AddCheckItem(options, tr("&Monospaced ability scores in HTML exports"), "itmMonospace");
    // Each option passes its new checked state straight to the session; the mark was flipped by
    // the click, so nothing is rendered again.
    connect(revertRollItem_, &QAction::triggered, this, [this](bool on) { session_.SetRevertRoll(on); });
    connect(addLanguagesItem_, &QAction::triggered, this, [this](bool on) { session_.SetAddLanguages(on); });
    connect(monospaceItem_, &QAction::triggered, this, [this](bool on) { session_.SetMonospace(on); });
    options->addSeparator();
    // ChooseColours only runs the session's colour choice; SetColours is not called from here.
    connect(ui::AddItem(options, tr("&Colours..."), "itmColours"), &QAction::triggered, this,
            &MainWindow::ChooseColours);
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = ui::AddMenu(menuBar(), tr("&Help"), "mnuHelp");
    connect(ui::AddItem(help, tr("&Read help file"), "itmHelp"), &QAction::triggered, this, &MainWindow::ReadHelp);
    connect(ui::AddItem(help, tr("&About Qel..."), "itmAbout"), &QAction::triggered, this, &MainWindow::ShowAbout);
}

// The check marks mirror the session; a click on a checkable item has already flipped its own mark.
void MainWindow::RenderMenus() {
    // Each format item is checked only when the session reports that format as chosen.
    for (int number = 0; number < sheet::kExportFormatCount; ++number)
        formatItems_[number]->setChecked(session_.FormatChecked(*sheet::ExportFormatFromNumber(number)));
    // The Use default rules mark follows the session's DefaultRulesChecked.
    defaultSystemItem_->setChecked(session_.DefaultRulesChecked());
    revertRollItem_->setChecked(session_.Options().RevertRoll);
    addLanguagesItem_->setChecked(session_.Options().AddLanguages);
    monospaceItem_->setChecked(session_.Options().Monospace);
    // The details item is set here as well as in the Character menu's aboutToShow, so it is right
    // after every render.
    detailsItem_->setEnabled(session_.DetailsEnabled());
    RenderHistoryItems();
}

}  // namespace qel::tolvenar
