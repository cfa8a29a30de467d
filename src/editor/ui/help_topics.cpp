/*
 * Maps each help topic number to a page of the bundled help, and the class picker opens the race
 * page at its picker anchor. The numbers are not in sequence: kHelpChecks is 8 while kHelpMenus is
 * 20.
 */
#include "editor/ui/help_topics.h"

namespace qel::quillorn {

ui::HelpBook QuillornHelpBook() {
    return ui::HelpBook{"Quillorn Help",
                        "qrc:/quillorn/Quillorn.HLP/",
                        {{kHelpContents, "index.html"},
                         {kHelpMainWindow, "main.html"},
                         {kHelpFiles, "files.html"},
                         {kHelpRace, "race.html"},
                         {kHelpClass, "class.html"},
                         {kHelpModifiers, "modifiers.html"},
                         {kHelpTerminology, "terminology.html"},
                         {kHelpClassPicker, "race.html#picker"},
                         {kHelpMenus, "menus.html"},
                         {kHelpOdds, "odds.html"},
                         {kHelpChecks, "checks.html"},
                         {kHelpKeyboard, "keyboard.html"}}};
}

}  // namespace qel::quillorn
