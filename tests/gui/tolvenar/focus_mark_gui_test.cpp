// The mark of the list that has the keyboard, in Tolvenar's lists: shown whether or not an entry is
// chosen, gone when the keyboard leaves, and standing out from the list in every scheme.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accessibility_checks.h"
#include "expect_none.h"
#include "generator/ui/choice_list.h"
#include "test_palettes.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

namespace a11y = qel::accessibility;

// Presses Tab in whatever has the keyboard until the control has it.
void TabTo(QWidget* control) {
    gui_input::Activate(control->window());
    for (int presses = 0; presses < 20 && !control->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : control->window(),
                        Qt::Key_Tab);
}

// What is drawn at the left edge of the list's entries, halfway down.
QColor LeftEdge(QListWidget* list) {
    const QPoint edge = list->viewport()->mapTo(list, QPoint(0, list->viewport()->height() / 2));
    return list->grab().toImage().pixelColor(edge);
}

// From the box, Tab into the list and on out of it, with the faults of its mark in the
// application's scheme.
QStringList MarkFaults(QLineEdit* start, QListWidget* list) {
    QStringList faults;
    gui_input::Activate(start->window());
    QTest::mouseClick(start, Qt::LeftButton);
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor before = LeftEdge(list);
    TabTo(list);
    if (!list->hasFocus())
        return {"Tab never reached " + list->objectName()};
    const QColor mark = LeftEdge(list);
    if (a11y::ContrastRatio(mark, base) < a11y::kMarkContrast)
        faults << list->objectName() + ": mark " + mark.name() + " on " + base.name();
    if (mark == before)
        faults << list->objectName() + ": nothing changed when it took the keyboard";
    QTest::keyClick(list, Qt::Key_Tab);
    if (list->hasFocus() || LeftEdge(list) != before)
        faults << list->objectName() + ": the mark stays after Tab left";
    return faults;
}

class FocusMarkTest : public QObject {
    Q_OBJECT

  private slots:
    // The race list holds the chosen race, the class list what it allows.
    void theMainWindowsListsShowTheKeyboardInEveryScheme() {
        a11y::ExpectNone(a11y::FaultsInEveryScheme([] {
            Tolvenar app;
            app.Start();
            QStringList faults;
            for (const char* name : {"lstRace", "lstClass"})
                faults << MarkFaults(Find<QLineEdit>(app.Window(), "txtName"), Find<QListWidget>(app.Window(), name));
            return faults;
        }));
    }

    // Before anything is chosen, the mark alone shows where the keyboard is.
    void aListWithNothingChosenShowsTheKeyboardInEveryScheme() {
        a11y::ExpectNone(a11y::FaultsInEveryScheme([] {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            auto* before = new QLineEdit(&window);
            auto* list = new ChoiceList("lstPlain", &window);
            list->addItems({"Dwarf", "Elf", "Gnome"});
            layout->addWidget(before);
            layout->addWidget(list);
            window.show();
            QStringList faults = MarkFaults(before, list);
            if (list->SelectedRow() != -1)
                faults << "Tab chose an entry";
            return faults;
        }));
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::FocusMarkTest)
#include "focus_mark_gui_test.moc"
