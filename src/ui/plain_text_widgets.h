// The labels, buttons and one-line boxes that show text from a file. Names come from rules files
// that other people write: markup in them must neither be drawn nor load anything, and an ampersand
// must not become an access key. Both programs make such controls here, so that this holds by
// construction.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>

namespace qel::ui {

// A label that shows its text as it stands, never as markup.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name = {});

// A one-line box: line breaks and tabs typed, pasted or dropped into it become blanks at once,
// so that the box never holds anything it does not show. It takes at most 255 characters
// (kLongestName), the longest name a rules file holds.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text = {});

// The caption of a check box or button for a name from a rules file: an ampersand shows as
// itself instead of marking an access key.
QString LiteralCaption(const std::string& name);

// Buttons never become the default by taking focus: only the one set as default answers Enter.
QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name);

}  // namespace qel::ui
