// Tolvenar's help file, "Tolvenar.hlp": HTML pages bundled in the program's resources, and the
// context number each window opens it at.
#pragma once

#include "ui/help_viewer.h"

namespace qel::tolvenar {

enum HelpContext : int {
    kHelpContents = 0,
    kHelpMainWindow = 1,
    kHelpRollingMethods = 2,
    kHelpAdvancedRolls = 3,
    kHelpRollFor = 4,
    kHelpModify = 5,
    kHelpCharacterSheet = 6,
    kHelpExports = 7,
    kHelpWhatsNew = 8,
    kHelpCustomRules = 9,
    kHelpColours = 10,
    kHelpSettings = 11,
    kHelpRacesAndClasses = 12,
    kHelpWhyNot = 13,
    kHelpRollHistory = 14,
    kHelpParty = 15,
    kHelpKeyboard = 16,
    kHelpCharacterFiles = 17,
};

ui::HelpBook TolvenarHelpBook();

}  // namespace qel::tolvenar
