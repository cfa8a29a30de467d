// frmExportFolder: choose the folder exports are written into.
#pragma once

#include <QDialog>

namespace qel::ui {
class FileBrowser;
}

namespace qel::tolvenar {

class ExportFolderDialog : public QDialog {
    Q_OBJECT

  public:
    ExportFolderDialog(const QString& exportFolder, QWidget* parent);

    // The folder the folder list has open (not the one merely highlighted).
    QString Folder() const;

  private:
    ui::FileBrowser* browser_;
};

}  // namespace qel::tolvenar
