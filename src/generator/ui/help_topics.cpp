/*
 * Builds the help book that maps each help context number to its page inside the compiled-in help
 * resources, loading those resources first.
 */
#include "generator/ui/help_topics.h"

// The resources live in this static library; the program and the tests pull them in from here.
static void LoadHelpResources() {
    // Q_INIT_RESOURCE is called outside the namespace because the function the macro refers to is
    // a global one.
    Q_INIT_RESOURCE(tolvenar_help);
}

namespace qel::tolvenar {

ui::HelpBook TolvenarHelpBook() {
    // The resources are loaded before the book is returned, so its page addresses under qrc:/help/
    // resolve.
    LoadHelpResources();
    return ui::HelpBook{
        "Tolvenar Help",
        "qrc:/help/Tolvenar.hlp/",
        {
            {kHelpContents, "contents.html"},
            {kHelpMainWindow, "main_window.html"},
            {kHelpRollingMethods, "rolling_methods.html"},
            {kHelpAdvancedRolls, "advanced_rolls.html"},
            {kHelpRollFor, "roll_for.html"},
            {kHelpModify, "modify.html"},
            {kHelpCharacterSheet, "character_sheet.html"},
            {kHelpExports, "exports.html"},
            {kHelpWhatsNew, "whats_new.html"},
            {kHelpCustomRules, "custom_rules.html"},
            {kHelpColours, "colours.html"},
            {kHelpSettings, "settings.html"},
            {kHelpRacesAndClasses, "races_classes.html"},
            {kHelpWhyNot, "why_not.html"},
            {kHelpRollHistory, "roll_history.html"},
            {kHelpParty, "party.html"},
            {kHelpKeyboard, "keyboard.html"},
            {kHelpCharacterFiles, "character_files.html"},
        },
    };
}

}  // namespace qel::tolvenar
