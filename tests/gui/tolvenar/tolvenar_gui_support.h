// What Tolvenar's window tests share: a main window started in a folder of its own, with dice and
// a clock the test controls and a dialog service that answers from a script; the helpers that
// drive it with real input events come from the shared test library.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "fakes.h"
#include "generator/ui/main_window.h"
#include "gui_input.h"
#include "scripted_dialog_service.h"

namespace qel::tolvenar::test {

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

    // Every die shows its middle face unless the test queues others: 3d6 gives 12.
    fakes::ScriptedRandom random;
    fakes::ScriptedClock clock;
    ui::ScriptedDialogService dialogs;

  private:
    QString previousFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;
};

using gui_input::Click;
using gui_input::DoubleClick;
using gui_input::Find;
using gui_input::Items;
using gui_input::LabelText;
using gui_input::Select;
using gui_input::SelectedRow;
using gui_input::TabWalk;
using gui_input::Trigger;
using gui_input::Type;

// The row showing this text, or -1.
int RowOf(const QObject& window, const QString& listName, const QString& text);

// A key pressed while this control has the focus (given to it as Tab would give it).
void PressKey(const QObject& window, const QString& name, int key, Qt::KeyboardModifiers modifiers = {});

// The label's text is written in a shade of the hue (0 red, 120 green) that reads on the window
// around it: 4.5:1 or more.
bool WrittenReadablyIn(const QLabel& label, int hue);

// The memory the process holds in RAM now, in bytes.
long long ResidentBytes();

// The last message shown, or an empty one.
Message LastMessage(const ui::ScriptedDialogService& dialogs);

}  // namespace qel::tolvenar::test
