/*
 * Adds Save, Open and an Open recent submenu to a menu and carries each out through the main
 * window's session and dialogs. Saving takes the shown character's record, proposes a path in the
 * character folder from the name box, asks before replacing, writes the file and has the session
 * remember it. Opening reads a file by its absolute path, hands it to the session and redraws the
 * window. A recent entry whose file is gone is dropped. The submenu is rebuilt from the session's
 * list when a menu is about to show and the list has changed.
 */
#include "generator/ui/character_file_actions.h"

#include <QAction>
#include <QMenu>
#include <system_error>

#include "generator/character_file.h"
#include "generator/character_file_place.h"
#include "generator/ui/documents_folder.h"
#include "generator/ui/main_window.h"
#include "ui/object_names.h"
#include "ui/qt_text.h"

namespace qel::tolvenar {
namespace {

namespace fs = std::filesystem;

// A path as a menu item's caption: its ampersands are shown, not taken as access keys.
QString RecentCaption(int number, const std::string& path) {
    // Example: number 2 and path a&b.qel give "&2 a&&b.qel", so the digit is the access key and
    // the path's ampersand is drawn.
    return QString("&%1 %2").arg(number).arg(ui::ToQt(path).replace('&', "&&"));
}

// Errors count as absence: a path that cannot be checked is treated as missing rather than
// throwing.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

CharacterFileActions::CharacterFileActions(QMenu& menu, MainWindow& window) : QObject(&window), window_(window) {
    QAction* save = menu.addAction(tr("&Save character..."));
    save->setObjectName("itmSaveCharacter");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &CharacterFileActions::Save);
    QAction* open = menu.addAction(tr("&Open character..."));
    open->setObjectName("itmOpenCharacter");
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &CharacterFileActions::Open);
    recentMenu_ = menu.addMenu(tr("Op&en recent character"));
    recentMenu_->setObjectName("mnuRecentCharacter");
    recentMenu_->menuAction()->setObjectName("mnuRecentCharacter");
    // The list follows the session, which changes it on every save and open.
    connect(&menu, &QMenu::aboutToShow, this, &CharacterFileActions::FillRecentMenu);
    connect(recentMenu_, &QMenu::aboutToShow, this, &CharacterFileActions::FillRecentMenu);
    // Filled once up front so the submenu's enabled state is right before any menu opens.
    FillRecentMenu();
}

fs::path CharacterFileActions::Folder() const {
    return generator::CharacterFolder(generator::CurrentStartupFolders(DesktopDocumentsFolder()));
}

void CharacterFileActions::Tell(const Message& message) {
    window_.Dialogs().ShowMessage(&window_, message);
}

void CharacterFileActions::Save() {
    generator::GeneratorSession& session = window_.Session();
    Result<generator::SavedCharacter> record = session.ShownCharacterRecord();
    if (!record) {
        Tell(generator::CharacterNotSavable(record.Error().Reason));
        return;
    }
    const fs::path folder = Folder();
    std::error_code error;
    fs::create_directories(folder, error);  // a folder that cannot be made leaves the window elsewhere
    const fs::path proposed = generator::ProposedCharacterPath(folder, session.NameBoxText());
    // The dialog is told not to ask about replacing, because the question below must name the path
    // after the extension is added.
    const QString chosen =
        window_.Dialogs().ChooseSaveFile(&window_, tr(generator::kSaveCharacterTitle), ui::ToQt(proposed.string()),
                                         tr(generator::kCharacterFileFilter), ui::ReplaceQuestion::AskedByCaller);
    if (chosen.isEmpty())
        return;
    const fs::path path = generator::WithCharacterExtension(ui::FromQt(chosen));
    if (Exists(path) &&
        window_.Dialogs().ShowMessage(&window_, generator::ReplaceCharacterFileQuestion(path)) != MessageAnswer::Yes)
        return;
    if (Result<void> written = generator::WriteCharacterFile(path, record.Value()); !written) {
        Tell(generator::CharacterSaveFailure(path, written.Error().Message()));
        return;
    }
    // The path is remembered as recent only after a successful write.
    session.RememberSavedCharacter(path.string());
}

void CharacterFileActions::Open() {
    const fs::path folder = Folder();
    // Starts in the character folder, or in its parent while the folder has not been made yet.
    const fs::path start = Exists(folder) ? folder : folder.parent_path();
    const QString chosen =
        window_.Dialogs().ChooseOpenFile(&window_, tr(generator::kOpenCharacterTitle), ui::ToQt(start.string()),
                                         tr(generator::kCharacterFileFilter) + ";;" + tr("All files (*)"));
    if (!chosen.isEmpty())
        OpenFile(ui::FromQt(chosen));
}

bool CharacterFileActions::OpenFile(const fs::path& given) {
    // The recent list must find the file again from any working folder.
    std::error_code error;
    fs::path path = fs::absolute(given, error);
    // If no absolute form can be made, the path is used as given.
    if (error)
        path = given;
    Result<generator::SavedCharacter> read = generator::ReadCharacterFile(path);
    if (!read) {
        Tell(generator::CharacterOpenFailure(path, read.Error().Message()));
        return false;
    }
    // The window redraws even when the session declines to show the character; the return value
    // tells the caller which happened.
    const bool shown = window_.Session().OpenCharacter(read.Value(), path.string());
    window_.Render();
    return shown;
}

void CharacterFileActions::OpenRecent(const std::string& path) {
    // A vanished file is forgotten before the message is shown, so the next fill of the menu no
    // longer lists it.
    if (!Exists(path)) {
        window_.Session().ForgetRecentCharacterFile(path);
        Tell(generator::MissingRecentCharacterFile(path));
        return;
    }
    OpenFile(path);
}

void CharacterFileActions::FillRecentMenu() {
    const std::vector<std::string>& paths = window_.Session().RecentCharacterFiles();
    // Items are remade only when the list has changed, so that an item already found (about to be
    // chosen) is never deleted under the hand that chooses it.
    if (paths == shownRecent_ && !recentMenu_->isEmpty())
        return;
    shownRecent_ = paths;
    recentMenu_->clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Copied so that each item's lambda keeps its own path after shownRecent_ or the session's
        // list changes.
        const std::string path = paths[i];
        QAction* item = recentMenu_->addAction(RecentCaption(static_cast<int>(i) + 1, path));
        item->setObjectName(ui::IndexedName("itmRecentCharacter", static_cast<int>(i)));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    // With no recent files the submenu is disabled, and because it is then empty, the check above
    // rebuilds it on every showing.
    recentMenu_->setEnabled(!paths.empty());
}

}  // namespace qel::tolvenar
