// A program's help: bundled HTML pages shown in a window of their own at a numbered topic, and the
// F1 key that opens it at the active window's context number.
//
//   HelpBook book{"Quillorn Help", "qrc:/quillorn/help/", {{0, "index.html"}, {3, "race.html"}}};
//   HelpViewer viewer(book);
//   HelpKey f1(viewer);                // F1 anywhere in the program now opens the help
//   SetHelpContext(raceDialog, 3);    // F1 in that window opens race.html
//
// The viewer is a window of its own, owned by no other window, so a dialog that is modal to the
// program's main window does not block it: help opened from a dialog can be read, scrolled and
// followed while the dialog stays open.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <map>

class QTextBrowser;
class QToolButton;

namespace qel::ui {

// The pages of one help file. Topic 0 is the contents; a topic without a page shows the contents.
struct HelpBook {
    QString Title;                  // the window's caption: "Tolvenar Help"
    QString BaseUrl;                // folder of the pages, ending in '/': "qrc:/quillorn/help/"
    std::map<int, QString> Topics;  // context number -> page (optionally with "#anchor")
};

// The help window: independent of the window that opened it; the program does not wait for it.
// Back and Forward (Alt+Left, Alt+Right) walk the pages seen; Escape closes it.
class HelpViewer : public QWidget {
  public:
    explicit HelpViewer(HelpBook book, QWidget* parent = nullptr);

    // Shows the page of the topic (the contents for 0 or an unknown number) and brings the window
    // to the front, wholly on the screen of the window it was asked from (or the active window).
    void ShowTopic(int context, const QWidget* from = nullptr);
    int CurrentTopic() const { return currentTopic_; }
    QString CurrentPage() const;

  private:
    QTextBrowser& Browser();
    void PlaceOnScreenOf(const QWidget* from);

    HelpBook book_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    int currentTopic_ = 0;
};

// The context number of a window (0 unless set): the topic F1 opens while it is active.
void SetHelpContext(QWidget* window, int context);
int HelpContext(const QWidget* window);

// Watches the whole application for F1 and opens the viewer at the context number of the window
// in which it was pressed (the active window), or of its nearest ancestor that has one.
class HelpKey : public QObject {
  public:
    explicit HelpKey(HelpViewer& viewer);
    ~HelpKey() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HelpViewer& viewer_;
};

}  // namespace qel::ui
