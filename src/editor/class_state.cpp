/*
 * Moves a class between the rules and the dialog's text boxes. OpenClassDialog sets the box
 * defaults, and in edit mode LoadClass fills every box, while ImportClass copies only the figures.
 * AcceptClass checks the name, then every number box against its type, then room for a new class.
 * It then builds the class with ClassFromDialog, tries it on a copy of the rules to see whether
 * the generator would refuse it, and finally stores it and marks the rules modified.
 */
#include "editor/class_state.h"

#include "editor/list_operations.h"
#include "editor/number_boxes.h"
#include "editor/rules_questions.h"
#include "editor/text_boxes.h"

namespace qel::editor {
namespace {

// Labels for the three gold boxes, in the same index order as Gold and GoldDice.
const std::array<const char*, 3> kGoldLabels = {"The number of starting-gold dice",
                                                "The sides of the starting-gold dice", "The starting-gold bonus"};

// Lists every number box, with its label and type, in dialog order. The types match the ReadBox
// types in ClassFromDialog: 16-bit for gold and extra points, byte for the rest. A box left out
// here would be read there without any check.
std::vector<NumberBox> ClassNumberBoxes(const ClassState& dialog) {
    std::vector<NumberBox> boxes;
    for (int k = 0; k < 3; ++k)
        boxes.push_back({At(kGoldLabels, k), At(dialog.Gold, k), NumberType::Int16});
    for (int k = 0; k < kAbilityCount; ++k)
        boxes.push_back({"The minimum score for " + NameInMessage(At(dialog.AbilityLabels, k), "ability", k),
                         At(dialog.Min, k), NumberType::Byte});
    for (int k = 0; k < kSavingThrowCount; ++k)
        boxes.push_back({"The saving throw " + NameInMessage(At(dialog.SavingThrowLabels, k), "number", k),
                         At(dialog.SavingThrows, k), NumberType::Byte});
    boxes.push_back({"The number of weapon proficiencies", dialog.WeaponProficiencies, NumberType::Byte});
    boxes.push_back({"The number of nonweapon proficiencies", dialog.NonweaponProficiencies, NumberType::Byte});
    for (int k = 0; k < kThiefSkillCount; ++k)
        boxes.push_back({"The base value of " + NameInMessage(At(dialog.ThiefLabels, k), "thief skill", k),
                         At(dialog.ThiefBase, k), NumberType::Byte});
    boxes.push_back({"The number of extra thief skill points", dialog.Extra, NumberType::Int16});
    return boxes;
}

// Relies on ClassNumberBoxes having passed, since each box's text is read with the same type it
// was checked against.
EditorClass ClassFromDialog(const ClassState& dialog) {
    EditorClass cls;
    cls.Name = dialog.Name;
    for (int k = 0; k < 3; ++k)
        At(cls.GoldDice, k) = ReadBox<std::int16_t>(At(dialog.Gold, k));
    for (int k = 0; k < kAbilityCount; ++k)
        At(cls.MinScores, k) = ReadBox<std::uint8_t>(At(dialog.Min, k));
    for (int k = 0; k < kSavingThrowCount; ++k)
        At(cls.SavingThrows, k) = ReadBox<std::uint8_t>(At(dialog.SavingThrows, k));
    cls.WeaponProficiencies = ReadBox<std::uint8_t>(dialog.WeaponProficiencies);
    cls.NonweaponProficiencies = ReadBox<std::uint8_t>(dialog.NonweaponProficiencies);
    cls.ExceptionalStrength = dialog.ExceptionalStrength ? 1 : 0;
    for (int k = 0; k < kThiefSkillCount; ++k) {
        At(cls.ThiefBase, k) = ReadBox<std::uint8_t>(At(dialog.ThiefBase, k));
        // Each checked thief skill k ORs in bit k: from a zero mask, skills 0 and 2 give 5.
        if (At(dialog.HasThiefSkill, k))
            cls.ThiefSkills = static_cast<std::uint8_t>(cls.ThiefSkills | (1u << k));
    }
    cls.ExtraThiefPoints = ReadBox<std::int16_t>(dialog.Extra);
    return cls;
}

// The question when the generator would refuse the rules because of this class as the dialog
// would store it; nothing when it would not.
std::optional<ProblemQuestion> QuestionFor(const EditorRules& rules, const ClassState& dialog,
                                           const EditorClass& candidate) {
    // Works on a copy, so asking never touches the real rules. A new class is appended to the copy
    // and checked at its last index, while an edited one replaces its own slot.
    EditorRules tried = rules;
    int target = dialog.Target;
    if (dialog.Mode == DialogMode::New) {
        tried.Classes.push_back(candidate);
        target = tried.ClassCount() - 1;
    } else {
        tried.Classes.at(static_cast<std::size_t>(target)) = candidate;
    }
    return AcceptProblemQuestion(tried, {RulesPlace::Kind::Class, target});
}

}  // namespace

// A new class starts with minimums 0, saving throws 20 and thief bases 0 beside the struct
// defaults. Edit mode overwrites every one of them from the class.
ClassState OpenClassDialog(const EditorState& state, DialogMode mode, int target) {
    ClassState dialog;
    dialog.Mode = mode;
    dialog.Target = target;
    dialog.AbilityLabels = state.Rules.Names.AbilityNames;
    dialog.SavingThrowLabels = state.Rules.Names.SavingThrowNames;
    dialog.ThiefLabels = state.Rules.Names.ThiefSkillNames;
    dialog.Min.fill("0");
    dialog.SavingThrows.fill("20");
    dialog.ThiefBase.fill("0");
    if (mode == DialogMode::Edit)
        LoadClass(dialog, state.Rules, target);
    return dialog;
}

void LoadClass(ClassState& dialog, const EditorRules& rules, int index) {
    const EditorClass& cls = rules.Classes.at(static_cast<std::size_t>(index));
    dialog.Name = cls.Name;
    // ImportClass fills the figures; the thief part and the strength flag follow here.
    ImportClass(dialog, rules, index);
    for (int k = 0; k < kThiefSkillCount; ++k) {
        At(dialog.ThiefBase, k) = FormatPlain(At(cls.ThiefBase, k));
        // Bit k of the mask checks thief skill k, the reverse of ClassFromDialog.
        At(dialog.HasThiefSkill, k) = ((cls.ThiefSkills >> k) & 1) != 0;
    }
    dialog.Extra = FormatPlain(cls.ExtraThiefPoints);
    dialog.ExceptionalStrength = cls.ExceptionalStrength != 0;
}

void ImportClass(ClassState& dialog, const EditorRules& rules, int index) {
    const EditorClass& cls = rules.Classes.at(static_cast<std::size_t>(index));
    for (int k = 0; k < 3; ++k)
        At(dialog.Gold, k) = FormatPlain(At(cls.GoldDice, k));
    for (int k = 0; k < kAbilityCount; ++k)
        At(dialog.Min, k) = FormatPlain(At(cls.MinScores, k));
    for (int k = 0; k < kSavingThrowCount; ++k)
        At(dialog.SavingThrows, k) = FormatPlain(At(cls.SavingThrows, k));
    dialog.WeaponProficiencies = FormatPlain(cls.WeaponProficiencies);
    dialog.NonweaponProficiencies = FormatPlain(cls.NonweaponProficiencies);
}

AcceptResult AcceptClass(const ClassState& dialog, EditorState& state, ProblemHandling handling) {
    // The default result is StayOpen with no message.
    if (dialog.Name.empty())
        return {};
    if (std::optional<Message> refusal = CheckTextBox("The class name", dialog.Name))
        return {AcceptOutcome::Refused, refusal, std::nullopt, RulesBox{RulesBox::Field::ClassName, 0}};
    if (std::optional<Message> refusal = CheckNumberBoxes(ClassNumberBoxes(dialog)))
        return {AcceptOutcome::Refused, refusal};
    // Room is checked only for a new class, since an edit reuses its slot.
    if (dialog.Mode == DialogMode::New)
        if (std::optional<Message> full = CheckRoomForClass(state.Rules))
            return {AcceptOutcome::Refused, full};
    EditorClass cls = ClassFromDialog(dialog);
    // With AcceptAnyway the trial check is skipped and the class is stored as it is.
    if (handling == ProblemHandling::Ask)
        if (std::optional<ProblemQuestion> question = QuestionFor(state.Rules, dialog, cls))
            return {AcceptOutcome::Asked, std::nullopt, question};
    // The class is appended only after every check, so a refused or asked new class leaves the
    // rules unchanged.
    if (dialog.Mode == DialogMode::New)
        state.Rules.Classes.emplace_back();
    // After the append, the last index is the same place QuestionFor tried.
    int target = dialog.Mode == DialogMode::New ? state.Rules.ClassCount() - 1 : dialog.Target;
    EditorClass& stored = state.Rules.Classes.at(static_cast<std::size_t>(target));
    // A class looked at and accepted as it was leaves nothing to save.
    if (dialog.Mode == DialogMode::New || stored != cls) {
        // A new class is always stored and marked, since its empty slot was just added.
        stored = std::move(cls);
        state.MarkModified();
    }
    return {AcceptOutcome::Stored, std::nullopt};
}

}  // namespace qel::editor
