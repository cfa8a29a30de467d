// A one-line box as wide as the widest text it is meant to hold, at the font it is shown in: a
// number box neither cuts a number nor takes the room of a name box, at any text size.
#pragma once

#include <QString>

class QLineEdit;

namespace qel::ui {

// The widest number a box holds, by the field it fills.
inline const QString kWidestByte = QStringLiteral("255");
inline const QString kWidestInt16 = QStringLiteral("-32768");

// Fixes the box's width to show the text whole; called again, it re-fits to the box's font now.
void FitWidthTo(QLineEdit& box, const QString& widest);

}  // namespace qel::ui
