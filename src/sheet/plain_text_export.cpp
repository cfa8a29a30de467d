// The plain-text export: one fact per line, figure lines indented by a tab under short headings.
#include "rules/number_text.h"
#include "sheet/character_sheet.h"
#include "sheet/export_documents.h"
#include "sheet/export_text.h"

namespace qel::sheet {
namespace {

// Writes each ability on its own tab-indented line as name, colon and sign-padded score, with the
// percentile after the first one when the sheet has it.
void WriteAbilities(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    for (int i = 0; i < kAbilityCount; ++i) {
        out.Raw("\t").Text(At(rules.Names.AbilityNames, i)).Raw(":").Raw(FormatSignPadded(At(sheet.Scores, i)));
        if (i == 0 && sheet.HasPercentile)
            out.Raw(FormatSignPadded(sheet.Percentile)).Raw("%");
        out.EndLine();
    }
}

// With AddLanguages, the languages are counted into the nonweapon slots and the early return skips
// the language sentence. Without it, a count of one or less prints "language." in the singular.
void WriteSlots(ExportText& out, const CharacterSheet& sheet, const ExportOptions& options) {
    const int nonweapon = sheet.NonweaponSlots + (options.AddLanguages ? sheet.Languages : 0);
    out.Text(sheet.Name).Raw(" has").Raw(FormatSignPadded(sheet.WeaponSlots)).Raw(" weapon and");
    out.Raw(FormatSignPadded(nonweapon)).Raw(" nonweapon proficiency slots.").EndLine();
    if (options.AddLanguages)
        return;
    out.Text(sheet.Name).Raw(" can learn").Raw(FormatSignPadded(sheet.Languages)).Raw(" language");
    out.Raw(sheet.Languages > 1 ? "s." : ".").EndLine();
}

// The heading, the tab-indented skills and the blank line after them appear only when the skill
// mask is not empty.
void WriteSkills(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    if (sheet.SkillMask == 0)
        return;
    out.Raw("Rouge Skills").EndLine();
    for (int k = 0; k < kThiefSkillCount; ++k)
        if (sheet.HasSkill(k))
            out.Raw("\t")
                .Raw(FormatPlain(At(sheet.SkillValues, k)))
                .Raw("% ")
                .Text(At(rules.Names.ThiefSkillNames, k))
                .EndLine();
    out.EndLine();
    if (sheet.ExtraPoints > 0) {
        out.Raw("In addition, ").Text(sheet.Name).Raw(" has").Raw(FormatSignPadded(sheet.ExtraPoints));
        // The second EndLine leaves a blank line between this sentence and the saving throws.
        out.Raw(" more points to distribute.").EndLine().EndLine();
    }
}

// Saves whose names in the rules are empty are left out; the figure runs straight into the name.
void WriteSavingThrows(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    out.Raw("Saving Throws").EndLine();
    for (int i = 0; i < kSavingThrowCount; ++i) {
        const std::string& name = At(rules.Names.SavingThrowNames, i);
        if (!name.empty())
            out.Raw("\t").Raw(FormatPlain(At(sheet.Saves, i))).Text(name).EndLine();
    }
}

}  // namespace

// Builds the sheet first and returns its error unchanged. The sections follow in the same order as
// in the HTML export, with the blank lines between them written here.
Result<std::string> ExportASCII(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                                const ExportOptions& options) {
    Result<CharacterSheet> built = BuildCharacterSheet(rules, character, figures);
    if (!built)
        return built.Error();
    const CharacterSheet& sheet = built.Value();

    ExportText out(Markup::PlainText);
    out.Text(sheet.Name).EndLine();
    out.Raw("Level 1 ").Text(sheet.RaceAndClass).EndLine();
    out.EndLine();
    WriteAbilities(out, rules, sheet);
    out.EndLine();
    out.Text(sheet.Name).Raw(" begins the game with").Raw(FormatSignPadded(sheet.Gold)).Raw(" gp.").EndLine();
    WriteSlots(out, sheet, options);
    out.EndLine();
    WriteSkills(out, rules, sheet);
    WriteSavingThrows(out, rules, sheet);
    return out.Finish();
}

}  // namespace qel::sheet
