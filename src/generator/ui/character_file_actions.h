// "Save character...", "Open character..." and "Open recent character" on the Character menu:
// the shown character kept in a file of its own, and brought back from one. The file windows
// start in the Tolvenar folder among the documents; what the file holds and what opening it does
// under other rules is the session's business.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/message.h"

class QMenu;

namespace qel::tolvenar {

class MainWindow;

class CharacterFileActions : public QObject {
    Q_OBJECT

  public:
    // Adds the three items to the end of the menu.
    CharacterFileActions(QMenu& menu, MainWindow& window);

    void Save();
    void Open();
    // Reads the file and has the session show it; a refusal is shown naming the key at fault.
    // True when the character is shown.
    bool OpenFile(const std::filesystem::path& path);

  private:
    void OpenRecent(const std::string& path);
    void FillRecentMenu();
    std::filesystem::path Folder() const;
    void Tell(const Message& message);

    MainWindow& window_;
    QMenu* recentMenu_ = nullptr;
    std::vector<std::string> shownRecent_;
};

}  // namespace qel::tolvenar
