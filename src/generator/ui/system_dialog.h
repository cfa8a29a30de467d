// frmSystem, "Choose Custom Rules": browse to a rules file and see the name of its rules set.
// "Activate" closes the dialog accepted with the file and its folder chosen; the owner installs it.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace qel::ui {
class FileBrowser;
}

namespace qel::tolvenar {

class FittedLabel;

class SystemDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens in the rules folder.
    SystemDialog(const std::string& rulesFolder, QWidget* parent);

    // After "Activate": the file's full path, and its folder ending in a separator.
    const std::string& ChosenFile() const { return chosenFile_; }
    const std::string& Folder() const { return folder_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void LayOut(QPushButton* cancel);
    void ColourVerdict();
    void FolderChanged();
    void ExamineFile(const QString& name);
    void ShowVerdict(const QString& text, bool usable);
    void Activate();

    std::string chosenFile_;
    std::string folder_;
    ui::FileBrowser* browser_;
    FittedLabel* systemNameLabel_ = nullptr;
    QPushButton* activateButton_ = nullptr;
    bool verdictUsable_ = false;
};

}  // namespace qel::tolvenar
