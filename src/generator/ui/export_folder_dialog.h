// frmExportFolder: choose the folder exports are written into.
#pragma once

#include <QDialog>

namespace qel::tolvenar {

class DriveList;
class FolderList;

class ExportFolderDialog : public QDialog {
    Q_OBJECT

  public:
    ExportFolderDialog(const QString& exportFolder, QWidget* parent);

    // The folder the folder list has open (not the one merely highlighted).
    QString Folder() const;
    DriveList* Drives() const { return drive1_; }
    FolderList* Folders() const { return dir1_; }

  private:
    void DriveChosen(const QString& root);

    DriveList* drive1_;
    FolderList* dir1_;
    QString openingDrive_;
};

}  // namespace qel::tolvenar
