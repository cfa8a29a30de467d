// The rich-text export: one line of rich text with no font or colour table.
#include "rules/number_text.h"
#include "sheet/character_sheet.h"
#include "sheet/export_documents.h"
#include "sheet/export_text.h"

namespace qel::sheet {
namespace {

// The end of the skills heading; a skill that follows it directly needs no line break before it.
constexpr std::string_view kSkillParagraphStart = "\\sa240\\adjustright ";

// Opens the document's single group, which ExportRTF's final brace closes. It writes the name in
// large bold type, then the level line at a smaller size.
void WriteTitle(ExportText& out, const CharacterSheet& sheet) {
    out.Raw("{\\rtf1\\fs49\\sb240\\sa240\\b ").Text(sheet.Name);
    out.Raw("\\par\\pard\\fs36 ").Raw("Level 1 ").Text(sheet.RaceAndClass);
}

// The first ability is written before the loop so that each of the rest can be preceded by \line.
// The lines are separated, not terminated, and only the first takes the percentile.
void WriteAbilities(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    out.Raw("\\par\\pard\\plain\\li567\\sb240\\sa240\\adjustright ");
    out.Text(rules.Names.AbilityNames[0]).Raw(":").Raw(FormatSignPadded(sheet.Scores[0]));
    if (sheet.HasPercentile)
        out.Raw(FormatSignPadded(sheet.Percentile)).Raw("%");
    for (int i = 1; i < kAbilityCount; ++i)
        out.Raw("\\line ").Text(At(rules.Names.AbilityNames, i)).Raw(":").Raw(FormatSignPadded(At(sheet.Scores, i)));
}

// With AddLanguages, the languages join the nonweapon count and the paragraph ends there.
// Otherwise the language sentence follows, plural only for a count above one.
void WriteSentences(ExportText& out, const CharacterSheet& sheet, const ExportOptions& options) {
    out.Raw("\\par\\pard\\sa240 ");
    out.Text(sheet.Name).Raw(" begins the game with").Raw(FormatSignPadded(sheet.Gold)).Raw(" gp.\\line ");
    // "has" is followed by a blank of its own here, before the sign-padded figure.
    out.Text(sheet.Name).Raw(" has ").Raw(FormatSignPadded(sheet.WeaponSlots)).Raw(" weapon and");
    if (options.AddLanguages) {
        out.Raw(FormatSignPadded(sheet.NonweaponSlots + sheet.Languages)).Raw(" nonweapon proficiency slots.\\par");
        return;
    }
    out.Raw(FormatSignPadded(sheet.NonweaponSlots)).Raw(" nonweapon proficiency slots.\\line ");
    out.Text(sheet.Name).Raw(" can learn").Raw(FormatSignPadded(sheet.Languages)).Raw(" language");
    out.Raw(sheet.Languages > 1 ? "s.\\par" : ".\\par");
}

// Writes nothing when the skill mask is empty. Each present skill is preceded by \line except the
// first, which is found by the output still ending with the heading's paragraph start. With skills
// 0 and 3 present, only skill 3 gets the break.
void WriteSkills(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    if (sheet.SkillMask == 0)
        return;
    out.Raw("\\fs27\\b Rouge Skills\\par\\pard\\plain\\li567\\sa240\\adjustright ");
    for (int k = 0; k < kThiefSkillCount; ++k) {
        if (!sheet.HasSkill(k))
            continue;
        if (!out.EndsWith(kSkillParagraphStart))
            out.Raw("\\line ");
        out.Raw(FormatPlain(At(sheet.SkillValues, k))).Raw("% ").Text(At(rules.Names.ThiefSkillNames, k));
    }
    // Ends the skills paragraph. The extra-points sentence, written only for a positive count,
    // gets its own paragraph.
    out.Raw("\\par\\pard\\sa240 ");
    if (sheet.ExtraPoints > 0) {
        out.Raw("In addition, ").Text(sheet.Name).Raw(" has").Raw(FormatSignPadded(sheet.ExtraPoints));
        out.Raw(" more points to distribute.\\par ");
    }
}

// Every listed save, empty names left out, ends with \line, the last one included.
void WriteSavingThrows(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    out.Raw("\\fs27\\b Saving Throws\\par\\pard\\plain\\li567\\adjustright ");
    for (int i = 0; i < kSavingThrowCount; ++i) {
        const std::string& name = At(rules.Names.SavingThrowNames, i);
        if (!name.empty())
            out.Raw(FormatPlain(At(sheet.Saves, i))).Text(name).Raw("\\line ");
    }
}

}  // namespace

Result<std::string> ExportRTF(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                              const ExportOptions& options) {
    Result<CharacterSheet> built = BuildCharacterSheet(rules, character, figures);
    if (!built)
        return built.Error();
    const CharacterSheet& sheet = built.Value();

    ExportText out(Markup::RichText);
    WriteTitle(out, sheet);
    WriteAbilities(out, rules, sheet);
    WriteSentences(out, sheet, options);
    WriteSkills(out, rules, sheet);
    WriteSavingThrows(out, rules, sheet);
    // Only here does a line end, so the whole document is one line of rich text.
    out.Raw("}").EndLine();
    return out.Finish();
}

}  // namespace qel::sheet
