// What Tolvenar's window tests share: a main window started in a folder of its own, with dice and
// a clock the test controls and a dialog service that answers from a script; and ways to find,
// click and read its controls.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <stdexcept>

#include "generator/random_source.h"
#include "generator/ui/main_window.h"
#include "ui/scripted_dialog_service.h"

namespace qel::tolvenar::test {

// Hands out the queued fractions, then 0.5 for ever: every die shows its middle face, so 3d6 gives 12.
class QueuedRandom final : public generator::RandomSource {
  public:
    double NextFraction() override {
        if (queue.empty())
            return 0.5;
        double next = queue.front();
        queue.pop_front();
        return next;
    }
    void Seed(std::uint32_t) override {}
    // Three six-sided dice per total (3..18), split as evenly as it goes.
    void QueueScores(std::initializer_list<int> totals);

    std::deque<double> queue;
};

// Each reading of the time moves it on by Step seconds.
class SteppingClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override { return now += step; }
    std::uint32_t SecondsSinceMidnight() override { return 1234; }

    std::int64_t now = 1'000'000;
    std::int64_t step = 0;
};

// A main window in a fresh working folder; the folder and the previous working folder are restored
// when the fixture ends.
class Tolvenar {
  public:
    Tolvenar();
    ~Tolvenar();

    // Start-up as the program does it, then the window is shown.
    void Start();
    MainWindow& Window() { return *window_; }
    generator::GeneratorSession& Session() { return window_->Session(); }
    QString Folder() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const;

    QueuedRandom random;
    SteppingClock clock;
    ui::ScriptedDialogService dialogs;

  private:
    QString previousFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;
};

template <class Control>
Control* Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

// A click with the mouse on a button, as the player makes it (a hidden or disabled button ignores it).
void Click(const QObject& window, const QString& name);
// Chooses a menu item with the mouse: a click on its menu's title in the menu bar (and on the
// submenu's item, for an item of a submenu), then a click on the item itself.
void Trigger(const QObject& window, const QString& name);
inline QString LabelText(const QObject& window, const QString& name) {
    return Find<QLabel>(window, name)->text();
}

// A click with the mouse on an entry, as the player makes it.
void ClickItem(const QObject& window, const QString& listName, int row);
// A double-click as the window system delivers it: press, release, press, double-click, release.
// (QTest::mouseDClick sends the double-click event alone.)
void DoubleClick(QWidget* widget, QPoint at);
QStringList Items(const QObject& window, const QString& listName);
int SelectedRow(const QObject& window, const QString& listName);
// The row showing this text, or -1.
int RowOf(const QObject& window, const QString& listName, const QString& text);

// A key pressed while this control has the focus (given to it as Tab would give it).
void PressKey(const QObject& window, const QString& name, int key, Qt::KeyboardModifiers modifiers = {});
// The object names of the controls Tab visits, from the one that has the focus until Tab comes back
// to it. The window is made the active window first.
QStringList TabWalk(QWidget& window);

// The memory the process holds in RAM now, in bytes.
long long ResidentBytes();

// The last message shown, or an empty one.
Message LastMessage(const ui::ScriptedDialogService& dialogs);

}  // namespace qel::tolvenar::test
