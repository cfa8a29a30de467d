// frmSystem, "Choose Custom Rules": browse to a rules file, see the name of its rules set, install it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qel::gen {
class GeneratorSession;
}

namespace qel::tolvenar {

class DriveList;
class FileList;
class FolderList;

class SystemDialog : public QDialog {
    Q_OBJECT

  public:
    SystemDialog(gen::GeneratorSession& session, QWidget* parent);

    DriveList* Drives() const { return drive1_; }
    FolderList* Folders() const { return dir1_; }
    FileList* Files() const { return file1_; }

  private:
    void DriveChosen(const QString& root);
    void FolderChanged(const QString& folder);
    void ExamineFile();
    void ShowVerdict(const QString& text, bool usable);
    void Activate();
    QString OpenFolderWithSeparator() const;

    gen::GeneratorSession& session_;
    DriveList* drive1_;
    FolderList* dir1_;
    FileList* file1_;
    QLabel* lblSystemName_;
    QPushButton* cmdActivate_;
};

}  // namespace qel::tolvenar
