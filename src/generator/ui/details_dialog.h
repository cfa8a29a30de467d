// frmDetails: the character sheet as text. Any key or click closes it; F1 closes it too and asks for
// the help, which its opener then shows.
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace qel::tolvenar {

class DetailsDialog : public QDialog {
    Q_OBJECT

  public:
    // The text has CR LF line ends; the window sits 1245 twips right of and 1185 below the main
    // window's top-left corner.
    DetailsDialog(const std::string& text, QWidget* mainWindow);
    ~DetailsDialog() override;

    QString Text() const;
    // Whether the window was closed by F1, after which the help about it belongs on the screen.
    bool HelpAsked() const { return helpAsked_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* detailsBox_;
    bool helpAsked_ = false;
};

}  // namespace qel::tolvenar
