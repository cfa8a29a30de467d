// Small helpers the editor's windows build their controls with, so that every window names its
// controls the same way and behaves the same on focus, Enter and Esc.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>

namespace qel::editor::ui {

// A control array member's object name: "txtThiefAdj_3".
QString IndexedName(const char* name, int index);

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr);
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text = {});
// Buttons never become the default by taking focus: only the one set as default answers Enter.
QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name);

// The box selects its whole text whenever it gets focus.
void SelectAllOnFocus(QLineEdit* box);

// The box keeps the cursor, without selecting its text, when it gets focus (Qt's line edits select
// everything when tabbed into).
void KeepCursorOnFocus(QLineEdit* box);

// A modal dialog with a fixed border and no close box: it closes only through its own buttons.
void MakeFixedDialog(QDialog& dialog, const char* name, const QString& caption);

// Fixes a window at the size its layout asks for.
void FixSize(QWidget& window);

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace qel::editor::ui
