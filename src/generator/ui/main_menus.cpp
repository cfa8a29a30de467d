// frmGenerate's menus: captions, access keys, separators, check marks and enabled states.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "generator/ui/main_window.h"
#include "generator/ui/print_actions.h"
#include "ui/object_names.h"

namespace qel::tolvenar {
namespace {

QMenu* AddMenu(QMenuBar* bar, const QString& caption, const char* name) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name, bool checkable = false) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

const char* const kFormatCaptions[] = {
    "Export to &plain text (.txt) file",
    "Export to &HTML (.htm) file",
    "Export to &rich text (.rtf) file",
    "Export to &Word document (.doc)",
};

}  // namespace

void MainWindow::BuildMenus() {
    BuildExportsMenu();
    BuildCharacterMenu();
    BuildRulesAndOptionsMenus();
    BuildHelpMenu();
}

void MainWindow::BuildExportsMenu() {
    QMenu* menu = AddMenu(menuBar(), tr("&Exports"), "mnuExports");
    connect(AddItem(menu, tr("Export &Folder..."), "itmFolder"), &QAction::triggered, this,
            &MainWindow::ChooseExportFolder);
    menu->addSeparator();
    for (int number = 0; number < sheet::kExportFormatCount; ++number) {
        formatItems_[number] = AddItem(menu, tr(kFormatCaptions[number]), ui::IndexedName("itmFormat", number), true);
        const sheet::ExportFormat format = *sheet::ExportFormatFromNumber(number);
        connect(formatItems_[number], &QAction::triggered, this, [this, format] {
            session_.ChooseExportFormat(format);
            RenderMenus();
        });
    }
    menu->addSeparator();
    connect(AddItem(menu, tr("&Export character"), "itmExport"), &QAction::triggered, this,
            &MainWindow::ExportCharacter);
    menu->addSeparator();
    new PrintActions(*menu, *this, [this] { return nameBox_->text(); });
}

void MainWindow::BuildCharacterMenu() {
    characterMenu_ = AddMenu(menuBar(), tr("&Character"), "mnuCharacter");
    detailsItem_ = AddItem(characterMenu_, tr("Character &details..."), "itmDetails");
    connect(detailsItem_, &QAction::triggered, this, &MainWindow::ShowDetails);
    connect(AddItem(characterMenu_, tr("Why &not?..."), "itmWhyNot"), &QAction::triggered, this,
            &MainWindow::ShowWhyNot);
    characterMenu_->addSeparator();
    connect(AddItem(characterMenu_, tr("&Modify..."), "itmModifyCharacter"), &QAction::triggered, this,
            &MainWindow::ModifyState);
    characterMenu_->addSeparator();
    connect(AddItem(characterMenu_, tr("&Rolling method..."), "itmRollingMethod"), &QAction::triggered, this,
            &MainWindow::ChooseRollingMethod);
    QMenu* reroll = characterMenu_->addMenu(tr("Reroll"));
    reroll->setObjectName("mnuReroll");
    reroll->menuAction()->setObjectName("mnuReroll");
    QAction* rerollItem = AddItem(reroll, tr("Really reroll"), "itmReroll");
    // Alt+R is shared by the Rules menu and the Reroll button, so it cannot be trusted to roll.
    rerollItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(rerollItem, &QAction::triggered, this, &MainWindow::Reroll);
    characterMenu_->addSeparator();
    // Alt+Left and Alt+Right belong to the help window too; each pair works only in its own window.
    previousCharacterItem_ = AddItem(characterMenu_, tr("&Previous character"), "itmPreviousCharacter");
    previousCharacterItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    previousCharacterItem_->setShortcutContext(Qt::WindowShortcut);
    connect(previousCharacterItem_, &QAction::triggered, this, &MainWindow::ShowPreviousCharacter);
    nextCharacterItem_ = AddItem(characterMenu_, tr("Ne&xt character"), "itmNextCharacter");
    nextCharacterItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    nextCharacterItem_->setShortcutContext(Qt::WindowShortcut);
    connect(nextCharacterItem_, &QAction::triggered, this, &MainWindow::ShowNextCharacter);
    // The details item follows the class list each time the menu opens.
    connect(characterMenu_, &QMenu::aboutToShow, this, [this] {
        detailsItem_->setEnabled(session_.DetailsEnabled());
        RenderHistoryItems();
    });
}

void MainWindow::BuildRulesAndOptionsMenus() {
    QMenu* rules = AddMenu(menuBar(), tr("&Rules"), "mnuSystem");
    defaultSystemItem_ = AddItem(rules, tr("Use &default rules"), "itmDefaultSys", true);
    connect(defaultSystemItem_, &QAction::triggered, this, &MainWindow::LoadDefault);
    connect(AddItem(rules, tr("&Load custom rules..."), "itmCustomSys"), &QAction::triggered, this,
            &MainWindow::LoadCustomRules);

    QMenu* options = AddMenu(menuBar(), tr("&Options"), "mnuOptions");
    revertRollItem_ = AddItem(options, tr("&Revert to method I after each roll"), "itmRevertRoll", true);
    addLanguagesItem_ = AddItem(options, tr("&Add languages to nonweapon proficiencies"), "itmAddLang", true);
    monospaceItem_ = AddItem(options, tr("&Monospaced ability scores in HTML exports"), "itmMonospace", true);
    connect(revertRollItem_, &QAction::triggered, this, [this](bool on) { session_.SetRevertRoll(on); });
    connect(addLanguagesItem_, &QAction::triggered, this, [this](bool on) { session_.SetAddLanguages(on); });
    connect(monospaceItem_, &QAction::triggered, this, [this](bool on) { session_.SetMonospace(on); });
    options->addSeparator();
    connect(AddItem(options, tr("&Colours..."), "itmColours"), &QAction::triggered, this, &MainWindow::ChooseColours);
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = AddMenu(menuBar(), tr("&Help"), "mnuHelp");
    connect(AddItem(help, tr("&Read help file"), "itmHelp"), &QAction::triggered, this, &MainWindow::ReadHelp);
    connect(AddItem(help, tr("&About Qel..."), "itmAbout"), &QAction::triggered, this, &MainWindow::ShowAbout);
}

// The check marks mirror the session; a click on a checkable item has already flipped its own mark.
void MainWindow::RenderMenus() {
    for (int number = 0; number < sheet::kExportFormatCount; ++number)
        formatItems_[number]->setChecked(session_.FormatChecked(*sheet::ExportFormatFromNumber(number)));
    defaultSystemItem_->setChecked(session_.DefaultRulesChecked());
    revertRollItem_->setChecked(session_.Options().RevertRoll);
    addLanguagesItem_->setChecked(session_.Options().AddLanguages);
    monospaceItem_->setChecked(session_.Options().Monospace);
    detailsItem_->setEnabled(session_.DetailsEnabled());
    RenderHistoryItems();
}

}  // namespace qel::tolvenar
