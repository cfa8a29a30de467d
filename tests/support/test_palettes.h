// The colour schemes the window tests check readability in, besides the platform's default: a dark
// one and a high-contrast one, as a desktop would set them. Shared by both programs' window tests.
#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace qel::accessibility {

// Light text on near-black.
QPalette DarkPalette();

// White text on black, selection in cyan.
QPalette HighContrastPalette();

// The application's current palette as "default", then the dark and the high-contrast one.
std::vector<std::pair<QString, QPalette>> SchemesToCheck();

// What faults finds under each of those schemes, each fault led by its scheme's name; the
// application's palette is put back afterwards.
QStringList FaultsInEveryScheme(const std::function<QStringList()>& faults);

}  // namespace qel::accessibility
