// Opens every Quillorn window and dialog in turn, as a player reaches them from the main window,
// and hands each to a visitor while it is shown: the accessibility tests check them all this way.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "editor/ui/help_topics.h"
#include "gui_test_support.h"
#include "ui/help_viewer.h"

namespace qel::gui_test {

// A visitor of one shown window.
using WindowVisitor = std::function<void(QWidget& window)>;

// Rules whose names are as long as a test of large text needs: classes and a race named with
// 60 characters, abilities, saving throws and thief skills with 30, in words as a writer of rules
// would name them, and numbers as wide as their fields.
inline EditorRules LongNamedRules() {
    EditorRules rules = editor::StartEditor().Rules;
    rules.SystemName = "Rules with long names";
    const std::string classTail(60 - 12, 'w');
    rules.Classes = {MakeClass("First class " + classTail), MakeClass("Other class " + classTail)};
    rules.Races = {MakeRace("Race of the " + std::string(60 - 12, 'm'), {0, 1}), MakeRace("short", {1})};
    for (std::string& name : rules.Names.AbilityNames)
        name = (name + " of the ancient giant kings").substr(0, 30);
    for (std::string& name : rules.Names.SavingThrowNames)
        name = (name + " against the ancient doom").substr(0, 30);
    for (std::string& name : rules.Names.ThiefSkillNames)
        name = (name + " in the deepest dark").substr(0, 30);
    // And every number as wide as its field holds, so that a number box too narrow for it shows.
    constexpr std::int16_t kWidestInt16 = -32768;
    for (EditorRace& race : rules.Races) {
        race.MinScores.fill(255);
        race.MaxScores.fill(255);
        race.AbilityAdj.fill(kWidestInt16);
        race.ThiefAdj.fill(kWidestInt16);
    }
    for (EditorClass& kind : rules.Classes) {
        kind.MinScores.fill(255);
        kind.ThiefSkills = 1;
        kind.ThiefBase.fill(255);
        kind.ExtraThiefPoints = kWidestInt16;
        kind.GoldDice.fill(kWidestInt16);
        kind.SavingThrows.fill(255);
        kind.WeaponProficiencies = 255;
        kind.NonweaponProficiencies = 255;
    }
    for (ThiefFigures& row : rules.Tables.DexRows)
        row.fill(kWidestInt16);
    rules.Tables.IntRows.fill(kWidestInt16);
    return rules;
}

// Shows the main window with the rules open, then every dialog it opens, then the help viewer.
inline void TourQuillorn(Quillorn& app, const EditorRules& rules, const WindowVisitor& visit) {
    app.Open("tour.Qel", rules);
    ShowOnScreen(&app.window);
    Select(app.window, "lstRaces", 0);
    Select(app.window, "lstClasses", 0);
    visit(app.window);
    ui::ScriptedDialogService& dialogs = app.dialogs;
    const auto visitDialog = [&visit](QDialog& dialog) {
        QTest::qWait(20);  // let lists and layouts settle as a player would see them
        visit(dialog);
    };
    dialogs.QueueDialog([&](QDialog& race) {
        visitDialog(race);
        dialogs.QueueDialog(visitDialog);
        Click(race, "cmdRaceAddClass");
    });
    Click(app.window, "cmdModifyRace");
    for (const char* button : {"cmdModifyClass", "cmdModifiers", "cmdTerminology", "cmdLoadSystem", "cmdSaveAs"}) {
        dialogs.QueueDialog(visitDialog);
        Click(app.window, button);
    }
    dialogs.QueueDialog(visitDialog);
    ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_C);
    dialogs.QueueDialog(visitDialog);
    ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_O);
    ui::HelpViewer help(quillorn::QuillornHelpBook());
    help.ShowTopic(quillorn::kHelpContents);
    help.show();
    QTest::qWait(50);
    visit(help);
}

}  // namespace qel::gui_test
