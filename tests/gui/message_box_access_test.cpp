// Every kind of message box the two programs show, opened through the real dialog service and
// read while it is open as a screen reader reads it: the title names it, the text is its value,
// and the button Enter presses is exposed as the default one.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "ui/dialog_service.h"
#include "ui/qt_text.h"

namespace {

using qel::Message;
using qel::MessageButtons;

struct Kind {
    const char* Name;
    Message Shown;
    QString DefaultCaption;  // what the default button reads
};

Message Shown(const char* text, const char* title, MessageButtons buttons = MessageButtons::Ok, bool beep = false) {
    Message message;
    message.Text = text;
    message.Title = title;
    message.Buttons = buttons;
    message.Beep = beep;
    return message;
}

// OK alone, a beep before it, a question, a question with Cancel, answers named for what they do,
// and a reason behind "Show Details...".
std::vector<Kind> Kinds() {
    Message renamed = Shown("Tolvenar would refuse these rules.", "Save anyway?", MessageButtons::YesNo);
    renamed.YesText = "Save anyway";
    renamed.NoText = "Go back";
    Message detailed = Shown("The file could not be written.", "Save failed");
    detailed.Detail = "No space left on device";
    return {
        {"OK", Shown("You need to assign some more die rolls to ability scores.", "You're not done yet!"), "OK"},
        {"beep", Shown("These scores allow no race.", "No races possible", MessageButtons::Ok, true), "OK"},
        {"yes and no", Shown("Are you sure?", "Points left over", MessageButtons::YesNo, true), "&Yes"},
        {"yes, no, cancel", Shown("Save the changes?", "Quillorn", MessageButtons::YesNoCancel), "&Yes"},
        {"named answers", renamed, "Go back"},
        {"details", detailed, "OK"},
    };
}

// Walks the exposed tree for the push buttons and the static texts.
void Collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& buttons, QStringList& texts, int depth = 0) {
    if (node == nullptr || depth > 8)
        return;
    if (node->role() == QAccessible::PushButton && node->state().invisible == 0)
        buttons << node;
    if (node->role() == QAccessible::StaticText)
        texts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), buttons, texts, depth + 1);
}

QString WithoutBreakHints(QString text) {
    return text.remove(QChar(0x200B));
}

class MessageBoxAccessTest : public QObject {
    Q_OBJECT

  private slots:
    void everyKindIsReadWithItsTitleAndDefault_data() {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < int(Kinds().size()); ++i)
            QTest::newRow(Kinds()[std::size_t(i)].Name) << i;
    }

    void everyKindIsReadWithItsTitleAndDefault() {
        QFETCH(int, kind);
        const std::vector<Kind> kinds = Kinds();
        const Kind& under = kinds[std::size_t(kind)];
        QWidget owner;
        owner.setWindowTitle("owner");
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        bool inspected = false;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // A failed check leaves no box open behind it.
            const auto closeBox = qScopeGuard([box] {
                if (box->isVisible())
                    box->done(0);
            });
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(root->text(QAccessible::Name), qel::ui::ToQt(under.Shown.Title));
            QCOMPARE(root->role(), QAccessible::AlertMessage);
            QCOMPARE(WithoutBreakHints(root->text(QAccessible::Value)), qel::ui::ToQt(under.Shown.Text));
            QList<QAccessibleInterface*> buttons;
            QStringList texts;
            Collect(root, buttons, texts);
            QVERIFY(texts.contains(root->text(QAccessible::Value)));
            QStringList defaults;
            for (QAccessibleInterface* button : buttons)
                if (button->state().defaultButton)
                    defaults << button->text(QAccessible::Name);
            QCOMPARE(defaults, QStringList{QString(under.DefaultCaption).remove('&')});
            // Enter presses the button exposed as the default.
            auto* pressed = qobject_cast<QPushButton*>(box->defaultButton());
            QVERIFY(pressed != nullptr);
            QCOMPARE(pressed->text().remove('&'), defaults.first());
            inspected = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        qel::ui::QtDialogService service;
        service.ShowMessage(&owner, under.Shown);
        QVERIFY(inspected);
    }
};

}  // namespace

QTEST_MAIN(MessageBoxAccessTest)
#include "message_box_access_test.moc"
