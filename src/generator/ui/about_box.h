// AboutBox: the program, its version, a line about it, the author, and "What's New".
#pragma once

#include <QDialog>

namespace qel::tolvenar {

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowWhatsNew();
};

}  // namespace qel::tolvenar
