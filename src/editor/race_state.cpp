/*
 * Keeps a race dialog's box texts and class list in a RaceState, apart from the rules, until
 * Accept. OpenRaceDialog fills the boxes, using LoadRace in edit mode, and AddClassToRace and
 * RemoveClassFromRace change the working class list. AcceptRace checks the name, then every number
 * box, then room for a new race, then asks about generator refusals on a trial copy of the rules,
 * and only then writes into state.Rules. A refusal or a question leaves the rules untouched, so
 * the caller can show it and call AcceptRace again with AcceptAnyway.
 */
#include "editor/race_state.h"

#include "editor/list_operations.h"
#include "editor/number_boxes.h"
#include "editor/rules_questions.h"
#include "editor/text_boxes.h"

namespace qel::editor {
namespace {

// Describes each box for CheckNumberBoxes in a fixed order: for each ability its min, max and
// adjustment, then every thief-skill adjustment, so the first bad box reported follows that order;
// the labels come from the dialog's own copies of the names.
std::vector<NumberBox> RaceNumberBoxes(const RaceState& dialog) {
    std::vector<NumberBox> boxes;
    for (int k = 0; k < kAbilityCount; ++k) {
        std::string ability = NameInMessage(At(dialog.AbilityLabels, k), "ability", k);
        boxes.push_back({"The minimum score for " + ability, At(dialog.Min, k), NumberType::Byte, true});
        boxes.push_back({"The maximum score for " + ability, At(dialog.Max, k), NumberType::Byte, true});
        boxes.push_back({"The adjustment for " + ability, At(dialog.Adj, k), NumberType::Int16, true});
    }
    for (int k = 0; k < kThiefSkillCount; ++k)
        boxes.push_back({"The thief-skill adjustment for " + NameInMessage(At(dialog.ThiefLabels, k), "thief skill", k),
                         At(dialog.ThiefAdj, k), NumberType::Int16, false});
    return boxes;
}

// Parses every box into a race and copies the class list as it stands; AcceptRace calls this only
// after CheckNumberBoxes has passed the same texts.
EditorRace RaceFromDialog(const RaceState& dialog) {
    EditorRace race;
    race.Name = dialog.Name;
    for (int k = 0; k < kAbilityCount; ++k) {
        At(race.MinScores, k) = ReadBox<std::uint8_t>(At(dialog.Min, k));
        At(race.MaxScores, k) = ReadBox<std::uint8_t>(At(dialog.Max, k));
        At(race.AbilityAdj, k) = ReadBox<std::int16_t>(At(dialog.Adj, k));
    }
    for (int k = 0; k < kThiefSkillCount; ++k)
        At(race.ThiefAdj, k) = ReadBox<std::int16_t>(At(dialog.ThiefAdj, k));
    race.Classes = dialog.WorkingClasses;
    return race;
}

// The question when the generator would refuse the rules because of this race as the dialog
// would store it; nothing when it would not.
std::optional<ProblemQuestion> QuestionFor(const EditorRules& rules, const RaceState& dialog,
                                           const EditorRace& candidate) {
    // Works on a copy so that asking changes nothing; in new mode the candidate is appended and
    // tried at the last index, e.g. with three races it is tried at index 3.
    EditorRules tried = rules;
    int target = dialog.Target;
    if (dialog.Mode == DialogMode::New) {
        tried.Races.push_back(candidate);
        target = tried.RaceCount() - 1;
    } else {
        tried.Races.at(static_cast<std::size_t>(target)) = candidate;
    }
    return AcceptProblemQuestion(tried, {RulesPlace::Kind::Race, target});
}

}  // namespace

RaceState OpenRaceDialog(const EditorState& state, DialogMode mode, int target) {
    RaceState dialog;
    dialog.Mode = mode;
    dialog.Target = target;
    dialog.AbilityLabels = state.Rules.Names.AbilityNames;
    dialog.ThiefLabels = state.Rules.Names.ThiefSkillNames;
    // Starting texts for a new race; in edit mode LoadRace overwrites them.
    dialog.Min.fill("3");
    dialog.Max.fill("18");
    dialog.Adj.fill("0");
    if (mode == DialogMode::Edit)
        LoadRace(dialog, state.Rules, target);
    return dialog;
}

void LoadRace(RaceState& dialog, const EditorRules& rules, int index) {
    // at throws std::out_of_range when index names no race.
    const EditorRace& race = rules.Races.at(static_cast<std::size_t>(index));
    dialog.Name = race.Name;
    for (int k = 0; k < kAbilityCount; ++k) {
        At(dialog.Min, k) = FormatPlain(At(race.MinScores, k));
        At(dialog.Max, k) = FormatPlain(At(race.MaxScores, k));
        At(dialog.Adj, k) = FormatPlain(At(race.AbilityAdj, k));
    }
    for (int k = 0; k < kThiefSkillCount; ++k)
        At(dialog.ThiefAdj, k) = FormatSigned(FormatPlain(At(race.ThiefAdj, k)));
    // Cleared first so a reload does not add to the old list; e.g. entries {0, 7, -1} with five
    // classes load as {0}.
    dialog.WorkingClasses.clear();
    for (std::int16_t entry : race.Classes)
        if (entry >= 0 && entry < rules.ClassCount())
            dialog.WorkingClasses.push_back(entry);
}

std::vector<std::string> WorkingClassNames(const RaceState& dialog, const EditorRules& rules) {
    std::vector<std::string> names;
    for (std::int16_t entry : dialog.WorkingClasses)
        names.push_back(rules.Classes.at(static_cast<std::size_t>(entry)).Name);
    return names;
}

std::optional<Message> AddClassToRace(RaceState& dialog, int classIndex) {
    // Refuses once the list already holds kEditorListLimit entries, leaving the list unchanged.
    if (dialog.WorkingClasses.size() >= static_cast<std::size_t>(kEditorListLimit))
        return Message{"A race can list at most 255 classes.", "Too many classes", MessageButtons::Ok, true, ""};
    dialog.WorkingClasses.push_back(static_cast<std::int16_t>(classIndex));
    return std::nullopt;
}

void RemoveClassFromRace(RaceState& dialog, int row) {
    std::vector<std::int16_t>& list = dialog.WorkingClasses;
    if (row < 0 || row >= static_cast<int>(list.size()))
        return;
    // Order is not kept: removing row 0 of {4, 2, 9} leaves {9, 2}; removing the last row copies
    // it onto itself and then pops it.
    At(list, row) = list.back();
    list.pop_back();
}

AcceptResult AcceptRace(const RaceState& dialog, EditorState& state, ProblemHandling handling) {
    // An empty name returns a default result and changes nothing.
    if (dialog.Name.empty())
        return {};
    if (std::optional<Message> refusal = CheckTextBox("The race name", dialog.Name))
        return {AcceptOutcome::Refused, refusal, std::nullopt, RulesBox{RulesBox::Field::RaceName, 0}};
    if (std::optional<Message> refusal = CheckNumberBoxes(RaceNumberBoxes(dialog)))
        return {AcceptOutcome::Refused, refusal};
    if (dialog.Mode == DialogMode::New)
        if (std::optional<Message> full = CheckRoomForRace(state.Rules))
            return {AcceptOutcome::Refused, full};
    EditorRace race = RaceFromDialog(dialog);
    if (handling == ProblemHandling::Ask)
        if (std::optional<ProblemQuestion> question = QuestionFor(state.Rules, dialog, race))
            return {AcceptOutcome::Asked, std::nullopt, question};
    // The new slot is made only now, after every check and question, and is filled just below.
    if (dialog.Mode == DialogMode::New)
        state.Rules.Races.emplace_back();
    int target = dialog.Mode == DialogMode::New ? state.Rules.RaceCount() - 1 : dialog.Target;
    EditorRace& stored = state.Rules.Races.at(static_cast<std::size_t>(target));
    // A race looked at and accepted as it was leaves nothing to save.
    if (dialog.Mode == DialogMode::New || stored != race) {
        stored = std::move(race);
        state.MarkModified();
    }
    return {AcceptOutcome::Stored, std::nullopt};
}

}  // namespace qel::editor
