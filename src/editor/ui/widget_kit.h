// Small helpers the editor's windows build their controls with, so that every window names its
// controls the same way and behaves the same on focus, Enter and Esc.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <string>

#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::quillorn {

// Labels show their text as it stands: names come from rules files that other people write, and
// markup in them must neither be drawn nor load anything.
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr);

// A one-line box: line breaks and tabs typed, pasted or dropped into it become blanks at once,
// so that the box never holds anything it does not show. It takes at most 255 characters
// (kLongestName), the longest name a rules file holds.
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

// The access key of the frame's caption always puts the cursor in the given control, the frame's
// first: left to itself, a frame goes back to whichever of its controls had the cursor last.
void AccessKeyGoesTo(QGroupBox* frame, QWidget* first);

using ui::FixSize;
using ui::FromQt;
using ui::IndexedName;
using ui::MakeFixedDialog;
using ui::ToQt;

}  // namespace qel::quillorn
