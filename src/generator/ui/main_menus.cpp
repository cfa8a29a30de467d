// frmGenerate's menus: captions, access keys, separators, check marks and enabled states.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "generator/ui/main_window.h"
#include "generator/ui/widget_names.h"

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
        itmFormat_[number] = AddItem(menu, tr(kFormatCaptions[number]), IndexedName("itmFormat", number), true);
        const sheet::ExportFormat format = *sheet::ExportFormatFromNumber(number);
        connect(itmFormat_[number], &QAction::triggered, this, [this, format] {
            session_.ChooseExportFormat(format);
            RenderMenus();
        });
    }
    menu->addSeparator();
    connect(AddItem(menu, tr("&Export character"), "itmExport"), &QAction::triggered, this,
            &MainWindow::ExportCharacter);
}

void MainWindow::BuildCharacterMenu() {
    mnuCharacter_ = AddMenu(menuBar(), tr("&Character"), "mnuCharacter");
    itmDetails_ = AddItem(mnuCharacter_, tr("Character &details..."), "itmDetails");
    connect(itmDetails_, &QAction::triggered, this, &MainWindow::ShowDetails);
    connect(AddItem(mnuCharacter_, tr("Why &not?..."), "itmWhyNot"), &QAction::triggered, this,
            &MainWindow::ShowWhyNot);
    mnuCharacter_->addSeparator();
    connect(AddItem(mnuCharacter_, tr("&Modify..."), "itmModifyCharacter"), &QAction::triggered, this,
            &MainWindow::ModifyState);
    mnuCharacter_->addSeparator();
    connect(AddItem(mnuCharacter_, tr("&Rolling method..."), "itmRollingMethod"), &QAction::triggered, this,
            &MainWindow::ChooseRollingMethod);
    QMenu* reroll = mnuCharacter_->addMenu(tr("Reroll"));
    reroll->setObjectName("mnuReroll");
    reroll->menuAction()->setObjectName("mnuReroll");
    QAction* itmReroll = AddItem(reroll, tr("Really reroll"), "itmReroll");
    // Alt+R is shared by the Rules menu and the Reroll button, so it cannot be trusted to roll.
    itmReroll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(itmReroll, &QAction::triggered, this, &MainWindow::Reroll);
    mnuCharacter_->addSeparator();
    // Alt+Left and Alt+Right belong to the help window too; each pair works only in its own window.
    itmPreviousCharacter_ = AddItem(mnuCharacter_, tr("&Previous character"), "itmPreviousCharacter");
    itmPreviousCharacter_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    itmPreviousCharacter_->setShortcutContext(Qt::WindowShortcut);
    connect(itmPreviousCharacter_, &QAction::triggered, this, &MainWindow::ShowPreviousCharacter);
    itmNextCharacter_ = AddItem(mnuCharacter_, tr("Ne&xt character"), "itmNextCharacter");
    itmNextCharacter_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    itmNextCharacter_->setShortcutContext(Qt::WindowShortcut);
    connect(itmNextCharacter_, &QAction::triggered, this, &MainWindow::ShowNextCharacter);
    // The details item follows the class list each time the menu opens.
    connect(mnuCharacter_, &QMenu::aboutToShow, this, [this] {
        itmDetails_->setEnabled(session_.DetailsEnabled());
        RenderHistoryItems();
    });
}

void MainWindow::BuildRulesAndOptionsMenus() {
    QMenu* rules = AddMenu(menuBar(), tr("&Rules"), "mnuSystem");
    itmDefaultSys_ = AddItem(rules, tr("Use &default rules"), "itmDefaultSys", true);
    connect(itmDefaultSys_, &QAction::triggered, this, &MainWindow::LoadDefault);
    connect(AddItem(rules, tr("&Load custom rules..."), "itmCustomSys"), &QAction::triggered, this,
            &MainWindow::LoadCustomRules);

    QMenu* options = AddMenu(menuBar(), tr("&Options"), "mnuOptions");
    itmRevertRoll_ = AddItem(options, tr("&Revert to method I after each roll"), "itmRevertRoll", true);
    itmAddLang_ = AddItem(options, tr("&Add languages to nonweapon proficiencies"), "itmAddLang", true);
    itmMonospace_ = AddItem(options, tr("&Monospaced ability scores in HTML exports"), "itmMonospace", true);
    connect(itmRevertRoll_, &QAction::triggered, this, [this](bool on) { session_.SetRevertRoll(on); });
    connect(itmAddLang_, &QAction::triggered, this, [this](bool on) { session_.SetAddLanguages(on); });
    connect(itmMonospace_, &QAction::triggered, this, [this](bool on) { session_.SetMonospace(on); });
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
        itmFormat_[number]->setChecked(session_.FormatChecked(*sheet::ExportFormatFromNumber(number)));
    itmDefaultSys_->setChecked(session_.DefaultRulesChecked());
    itmRevertRoll_->setChecked(session_.Options().RevertRoll);
    itmAddLang_->setChecked(session_.Options().AddLanguages);
    itmMonospace_->setChecked(session_.Options().Monospace);
    itmDetails_->setEnabled(session_.DetailsEnabled());
    RenderHistoryItems();
}

}  // namespace qel::tolvenar
