// The drive list of the folder and file choosers. On a system without drive letters the "drives"
// are the root folder and the home folder.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace qel::ui {

// The volumes the drive lists offer, each as the folder it opens.
QStringList DriveRoots();

// The drive of a folder: the entry of drives that holds it most closely (the longest), else the first.
int DriveOfFolder(const QStringList& drives, const QString& folder);

class DriveList : public QComboBox {
    Q_OBJECT

  public:
    explicit DriveList(QWidget* parent);
    // The root folder of the drive shown.
    QString Drive() const { return currentText(); }
    // Shows the drive that holds the folder, without announcing a change.
    void ShowDriveOf(const QString& folder);
    // Shows the drive with this root, without announcing a change.
    void ShowDrive(const QString& root);

  signals:
    // The player chose a drive, by mouse or keyboard.
    void DriveChosen(const QString& root);
};

}  // namespace qel::ui
