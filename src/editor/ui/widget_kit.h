// Small helpers the editor's windows build their controls with, so that every window names its
// controls the same way and behaves the same on focus, Enter and Esc.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <string>

#include "ui/tab_order.h"

namespace qel::quillorn {

// A control array member's object name: "txtThiefAdj_3".
QString IndexedName(const char* name, int index);

// Labels show their text as it stands: names come from rules files that other people write, and
// markup in them must neither be drawn nor load anything.
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr);

// A one-line box: line breaks and tabs typed, pasted or dropped into it become blanks at once,
// so that the box never holds anything it does not show.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text = {});

// The caption of a check box or button for a name from a rules file: an ampersand shows as
// itself instead of marking an access key.
QString LiteralCaption(const std::string& name);

using ui::ChainTabOrder;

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

}  // namespace qel::quillorn
