// The folder list and the file list of the folder and file choosers. Both are read at once from
// the file system, so that what they show always belongs to the one folder that is open, and both
// leave out what a desktop hides: names beginning with a dot.
#pragma once

#include <QListWidget>

#include "ui/single_choice_list.h"

namespace qel::ui {

// The subfolders of the open folder, after ".." (the folder above) unless the open folder is a
// root. A double-click or Enter opens the entry: exactly one folder per action, and Enter stays in
// the list instead of pressing the dialog's default button.
class FolderList : public SingleChoiceList {
    Q_OBJECT

  public:
    explicit FolderList(QWidget* parent);
    // Opens the folder; false, and nothing changes, when it cannot be entered.
    bool Open(const QString& folder);
    // The folder that is open (not the entry merely highlighted), without a separator at its end
    // unless it is a root.
    QString Folder() const { return folder_; }

  signals:
    void FolderOpened(const QString& folder);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OpenEntry(const QListWidgetItem* entry);
    void Fill(const QString& cameFrom);

    QString folder_;
};

// The regular files of one folder whose names match a pattern, whatever their letter case. Pipes,
// sockets, devices and folders are never listed: choosing one of those could only block or fail.
class FileList : public SingleChoiceList {
    Q_OBJECT

  public:
    FileList(const QString& pattern, QWidget* parent);
    // Lists the files of the folder, with none chosen.
    void ShowFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // The chosen file's name, or an empty text.
    QString ChosenName() const;

  signals:
    // The player chose a file: by a click (also on the file already chosen), the arrow keys,
    // Home/End, Space or a typed letter.
    void FileChosen(const QString& name);
    // A double-click on a file, which the press before it has already chosen.
    void FileDoubleClicked(const QString& name);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SelectionMoved();
    void ChosenAgain();

    QString pattern_;
    QString folder_;
    bool choiceMadeByPress_ = false;
};

}  // namespace qel::ui
