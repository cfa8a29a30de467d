// frmQuillorn's menu bar (File, Edit, Rules, Help), its shortcuts, and the lists' context menus.
// Every item runs a command the window already has or adds (Undo, Redo, Duplicate, Odds...); the
// buttons of the window stay as they are.
#include <QAction>
#include <QMenuBar>

#include "editor/ui/help_topics.h"
#include "editor/ui/main_window.h"
#include "editor/ui/widget_kit.h"
#include "ui/menu_items.h"

namespace qel::quillorn {
namespace {

// A path as a menu item's caption: its ampersands are shown, not taken as access keys.
QString RecentCaption(int number, const QString& path) {
    QString shown = path;
    return QString("&%1 %2").arg(number).arg(shown.replace('&', "&&"));
}

}  // namespace

QMenuBar* MainWindow::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("mnuBar");
    BuildFileMenu(bar);
    BuildEditMenu(bar);
    BuildRulesAndHelpMenus(bar);
    return bar;
}

void MainWindow::BuildFileMenu(QMenuBar* bar) {
    QMenu* menu = ui::AddMenu(bar, tr("&File"), "mnuFile");
    connect(ui::AddItem(menu, tr("&New"), "itmNew", QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            [this] { NewRules(); });
    connect(ui::AddItem(menu, tr("&Load Rules..."), "itmLoadRules", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { LoadRules(); });
    connect(ui::AddItem(menu, tr("&Save Rules"), "itmSaveRules", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { SaveRules(); });
    connect(ui::AddItem(menu, tr("Save &As..."), "itmSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this] { SaveAs(); });
    recentMenu_ = menu->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName("mnuRecent");
    recentMenu_->menuAction()->setObjectName("mnuRecent");
    menu->addSeparator();
    connect(ui::AddItem(menu, tr("&Quit"), "itmQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            [this] { close(); });
    ShowRecentFiles();
}

void MainWindow::BuildEditMenu(QMenuBar* bar) {
    QMenu* menu = ui::AddMenu(bar, tr("&Edit"), "mnuEdit");
    undo_ = ui::AddItem(menu, tr("&Undo"), "itmUndo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo_, &QAction::triggered, this, [this] { Undo(); });
    redo_ = ui::AddItem(menu, tr("&Redo"), "itmRedo");
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo_, &QAction::triggered, this, [this] { Redo(); });
    menu->addSeparator();
    connect(ui::AddItem(menu, tr("&Duplicate"), "itmDuplicate", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
            &QAction::triggered, this, [this] { Duplicate(lastList_); });
}

void MainWindow::BuildRulesAndHelpMenus(QMenuBar* bar) {
    QMenu* rules = ui::AddMenu(bar, tr("&Rules"), "mnuRules");
    // Every problem and warning of the rules, from anywhere in the window.
    connect(ui::AddItem(rules, tr("&Check rules"), "itmCheckRules", QKeySequence(Qt::CTRL | Qt::Key_K)),
            &QAction::triggered, this, [this] { CheckRules(); });
    connect(ui::AddItem(rules, tr("&Odds..."), "itmOdds"), &QAction::triggered, this, [this] { ShowOdds(); });
    QMenu* help = ui::AddMenu(bar, tr("&Help"), "mnuHelp");
    connect(ui::AddItem(help, tr("&Contents"), "itmHelpContents"), &QAction::triggered, this,
            [this] { ShowHelp(kHelpContents); });
    connect(ui::AddItem(help, tr("&Menus and shortcuts"), "itmHelpMenus"), &QAction::triggered, this,
            [this] { ShowHelp(kHelpMenus); });
}

// The newest file first, numbered from 1 for the keyboard; the submenu is greyed while empty.
void MainWindow::ShowRecentFiles() {
    recentMenu_->clear();
    const std::vector<std::string>& paths = recent_.Paths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        QAction* item = recentMenu_->addAction(RecentCaption(static_cast<int>(i) + 1, ToQt(path)));
        item->setObjectName(IndexedName("itmRecent", static_cast<int>(i)));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recentMenu_->setEnabled(!paths.empty());
}

// A right click in a list: Modify, Duplicate and Remove act on the entry the user pointed at, which
// is selected first (as a press on it does anyway). Below the entries there is none to act on, so
// only Add applies there, whatever entry is selected.
void MainWindow::ShowListMenu(SingleChoiceList* list, const QPoint& where) {
    const bool isRaces = list == races_;
    auto* menu = new QMenu(this);
    menu->setObjectName(isRaces ? "mnuRacesContext" : "mnuClassesContext");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int pointed = list->indexAt(where).row();
    if (pointed >= 0 && pointed != list->SelectedRow())
        list->setCurrentRow(pointed, QItemSelectionModel::ClearAndSelect);
    // The command runs once the menu has closed (and deleted itself): a dialog opened from inside
    // the menu's own click would outlive the menu it was called from.
    const auto queued = Qt::QueuedConnection;
    connect(
        ui::AddItem(menu, tr("&Add"), "itmAdd"), &QAction::triggered, this,
        [this, isRaces] { isRaces ? AddRace() : AddClass(); }, queued);
    QAction* modify = ui::AddItem(menu, tr("&Modify"), "itmModify");
    connect(
        modify, &QAction::triggered, this, [this, isRaces] { isRaces ? ModifyRace() : ModifyClass(); }, queued);
    QAction* duplicate = ui::AddItem(menu, tr("&Duplicate"), "itmDuplicateEntry");
    connect(
        duplicate, &QAction::triggered, this, [this, list] { Duplicate(list); }, queued);
    QAction* remove = ui::AddItem(menu, tr("&Remove"), "itmRemove");
    connect(
        remove, &QAction::triggered, this, [this, isRaces] { isRaces ? RemoveRace() : RemoveClass(); }, queued);
    for (QAction* needsEntry : {modify, duplicate, remove})
        needsEntry->setEnabled(pointed >= 0);
    menu->popup(list->viewport()->mapToGlobal(where));
}

}  // namespace qel::quillorn
