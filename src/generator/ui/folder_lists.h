// The drive, folder and file lists of the folder choosers, on Qt's file-system model. The folder
// list shows the open folder's path above its subfolders (".." goes up); a double-click opens a
// folder. The file list shows the files of one folder that match a pattern, without regard to case,
// hidden files included.
#pragma once

#include <QComboBox>
#include <QListView>
#include <QStringList>
#include <QWidget>

class QFileSystemModel;
class QLabel;

namespace qel::tolvenar {

class DriveList : public QComboBox {
    Q_OBJECT

  public:
    explicit DriveList(QWidget* parent);
    QString Drive() const;
    // Selects the drive that holds the folder, without announcing a change.
    void ShowDriveOf(const QString& folder);

  signals:
    void DriveChosen(const QString& root);
};

class FolderList : public QWidget {
    Q_OBJECT

  public:
    explicit FolderList(QWidget* parent);
    // Opens the folder; false (and nothing changes) when it cannot be entered.
    bool Open(const QString& folder);
    QString Folder() const { return folder_; }
    QListView* View() const { return view_; }

  signals:
    void FolderChanged(const QString& folder);

  private:
    void Activated(const QModelIndex& index);

    QFileSystemModel* model_;
    QLabel* path_;
    QListView* view_;
    QString folder_;
};

class FileList : public QListView {
    Q_OBJECT

  public:
    FileList(const QString& pattern, QWidget* parent);
    void ShowFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // The selected file's name, or an empty text.
    QString SelectedName() const;
    // Selects the file of that name, as a click does; false when it is not listed (yet).
    bool SelectName(const QString& name);

  signals:
    void Clicked();
    void DoubleClicked();

  private:
    QFileSystemModel* model_;
    QString folder_;
};

}  // namespace qel::tolvenar
