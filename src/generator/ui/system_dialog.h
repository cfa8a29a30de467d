// frmSystem, "Choose Custom Rules": browse to a rules file, see the name of its rules set, install it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qel::generator {
class GeneratorSession;
}

namespace qel::ui {
class FileBrowser;
}

namespace qel::tolvenar {

class FittedLabel;

class SystemDialog : public QDialog {
    Q_OBJECT

  public:
    SystemDialog(generator::GeneratorSession& session, QWidget* parent);

  private:
    void LayOut(QPushButton* cancel);
    void FolderChanged();
    void ExamineFile(const QString& name);
    void ShowVerdict(const QString& text, bool usable);
    void Activate();

    generator::GeneratorSession& session_;
    ui::FileBrowser* browser_;
    FittedLabel* systemNameLabel_;
    QPushButton* activateButton_;
};

}  // namespace qel::tolvenar
