/*
 * Implements the shared fixture and its helpers. The fixture saves the current folder, moves into
 * its own temporary folder, and only then builds the main window over the scripted dice, clock and
 * dialogs, so files opened by relative path land there. The helpers press keys on a focused
 * control, find rows, check label contrast, read resident memory and fetch the last message.
 */
#include "tolvenar_gui_support.h"

#include <unistd.h>
#include <QFile>

#include "accessibility_checks.h"

namespace qel::tolvenar::test {

Tolvenar::Tolvenar() : previousFolder_(QDir::currentPath()) {
    random.fallback = 0.5;
    QDir::setCurrent(folder_.path());
    window_ = std::make_unique<MainWindow>(random, clock, dialogs);
}

Tolvenar::~Tolvenar() {
    // The window is destroyed first, while its temporary folder still exists and is current; the
    // folder itself is removed after this body.
    window_.reset();
    QDir::setCurrent(previousFolder_);
}

void Tolvenar::Start() {
    window_->StartUp();
    window_->show();
}

void Tolvenar::WriteFile(const QString& name, const QByteArray& bytes) const {
    gui_input::WriteFile(FilePath(name), bytes);
}

void PressKey(const QObject& window, const QString& name, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* control = Find<QWidget>(window, name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, static_cast<Qt::Key>(key), modifiers);
}

long long ResidentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages, so it is scaled by the page size; a missing
    // field reads as 0.
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

int RowOf(const QObject& window, const QString& listName, const QString& text) {
    return static_cast<int>(Items(window, listName).indexOf(text));
}

bool WrittenReadablyIn(const QLabel& label, int hue) {
    const QColor text = label.palette().color(QPalette::WindowText);
    const QWidget* around = label.parentWidget() != nullptr ? label.parentWidget() : &label;
    return text.hue() == hue && accessibility::ContrastRatio(text, around->palette().color(QPalette::Window)) >=
                                    accessibility::kTextContrast;
}

Message LastMessage(const ui::ScriptedDialogService& dialogs) {
    return dialogs.Messages().empty() ? Message{} : dialogs.Messages().back();
}

}  // namespace qel::tolvenar::test
