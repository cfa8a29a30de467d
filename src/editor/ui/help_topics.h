// Quillorn's help file and the context number each of its windows opens it at.
#pragma once

#include "ui/help_viewer.h"

namespace qel::quillorn {

enum QuillornHelpTopic : int {
    kHelpContents = 0,
    kHelpMainWindow = 1,
    kHelpFiles = 2,
    kHelpRace = 3,
    kHelpClass = 4,
    kHelpModifiers = 5,
    kHelpTerminology = 6,
    kHelpClassPicker = 7,
    kHelpMenus = 20,
    kHelpOdds = 21,
    kHelpChecks = 8,
    kHelpKeyboard = 22,
};

// "Quillorn.HLP": the bundled pages and their topics.
ui::HelpBook QuillornHelpBook();

}  // namespace qel::quillorn
