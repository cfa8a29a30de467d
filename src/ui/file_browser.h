// The drive, folder and file lists of a chooser, working together: choosing a drive opens it in
// the folder list, opening a folder lists its files, and the open folder's path is shown above the
// folder list. Both programs' choosers are built from this one set; each dialog lays the pieces
// out and reacts to the signals as its own window requires.
#pragma once

#include <QLabel>
#include <QObject>

namespace qel::ui {

class DriveList;
class FileList;
class FolderList;

// The open folder's path on one line; a path too long for the label loses its middle, and the
// tooltip holds it whole.
class PathLabel : public QLabel {
  public:
    explicit PathLabel(QWidget* parent);
    void ShowPath(const QString& path);
    // The label takes the width its column gives it: a long path never widens the dialog.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Elide();

    QString path_;
};

class FileBrowser : public QObject {
    Q_OBJECT

  public:
    // Where the drive list goes back to when the chosen drive cannot be entered (a drive without
    // a disc, say): to the drive of the folder shown, or to the drive the chooser opened on.
    enum class DriveFailure { ShowDriveOfFolder, ShowOpeningDrive };

    // Creates the lists as children of parent, named Drive1, Dir1 and File1 (and lblFolder for
    // the path). Without a pattern there is no file list.
    FileBrowser(QWidget* parent, const QString& filePattern, DriveFailure onFailure);

    // Opens the folder, or the home folder when it cannot be entered (it may have gone since it
    // was remembered).
    void Start(const QString& folder);

    DriveList* Drives() const { return drives_; }
    FolderList* Folders() const { return folders_; }
    FileList* Files() const { return files_; }
    PathLabel* Path() const { return path_; }
    // The folder that is open.
    QString Folder() const;
    // The open folder with a separator at its end, in the platform's notation.
    QString FolderWithSeparator() const;

  signals:
    void FolderOpened(const QString& folder);

  private:
    void DriveChosen(const QString& root);
    void FolderShown(const QString& folder);

    DriveFailure onFailure_;
    DriveList* drives_;
    FolderList* folders_;
    FileList* files_ = nullptr;
    PathLabel* path_;
    QString openingDrive_;
};

}  // namespace qel::ui
