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
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::quillorn {

using ui::ChainTabOrder;
using ui::LiteralCaption;
using ui::MakeBox;
using ui::MakeButton;
using ui::MakeLabel;

// The box selects its whole text whenever it gets focus.
void SelectAllOnFocus(QLineEdit* box);

// The box keeps the cursor, without selecting its text, when it gets focus (Qt's line edits select
// everything when tabbed into).
void KeepCursorOnFocus(QLineEdit* box);

// The access key of the frame's caption always puts the cursor in the given control, the frame's
// first: left to itself, a frame goes back to whichever of its controls had the cursor last.
void AccessKeyGoesTo(QGroupBox* frame, QWidget* first);

using ui::FixSize;

// Gives every control a label names (its buddy) the label's caption as its name for assistive
// technology, without the access-key ampersand and the trailing colon, and then fixes the window's
// size from its content; keeps the selection of every list readable (readable_colours.h). Every
// window calls it last in its constructor.
void FinishWindow(QWidget& window);

// A label showing a name from the rules (up to 255 characters): it breaks into lines between words
// once it is wider than about 24 characters, so that long names do not push the window off the
// screen.
void WrapLongName(QLabel* label);

// A caption as a screen reader speaks it: "&Name:" is read "Name", "Salt && pepper" as "Salt & pepper".
QString SpokenCaption(QString caption);
using ui::FromQt;
using ui::IndexedName;
using ui::MakeFixedDialog;
using ui::ToQt;

}  // namespace qel::quillorn
