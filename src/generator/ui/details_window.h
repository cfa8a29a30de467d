// frmDetails: the character sheet as text. Any key or click closes it.
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace qel::tolvenar {

class DetailsWindow : public QDialog {
    Q_OBJECT

  public:
    // The text has CR LF line ends; the window sits 1245 twips right of and 1185 below the main
    // window's top-left corner.
    DetailsWindow(const std::string& text, QWidget* mainWindow);

    QString Text() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* txtDetails_;
};

}  // namespace qel::tolvenar
