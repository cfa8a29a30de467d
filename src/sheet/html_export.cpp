// The HTML export: a small page with headings, block quotes and line breaks.
#include "qel/version.h"
#include "rules/number_text.h"
#include "sheet/character_sheet.h"
#include "sheet/export_documents.h"
#include "sheet/export_text.h"

namespace qel::sheet {
namespace {

// Writes the document's head and the blank line after it. The title joins the sheet's name and the
// class's name with a comma, both escaped through Text. The generator tag takes QEL_VERSION by
// literal concatenation, so that macro must expand to a string literal.
void WriteHead(ExportText& out, const CharacterSheet& sheet, const CharacterClass& cls) {
    out.Raw("<HTML>").EndLine();
    out.Raw("<HEAD>").EndLine();
    // The title keeps the class name as the rules store it.
    out.Raw("<TITLE>").Text(sheet.Name).Raw(", ").Text(cls.Name).Raw("</TITLE>").EndLine();
    out.Raw("<META NAME=\"Generator\" CONTENT=\"Tolvenar v" QEL_VERSION "\">").EndLine();
    out.Raw("</HEAD>").EndLine();
    out.EndLine();
}

// Lists the ability scores inside one block quote, one tab-indented line each, every line ending
// in a line break. With Monospace set, the lines are also wrapped in TT.
void WriteAbilities(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet,
                    const ExportOptions& options) {
    out.Raw("<BLOCKQUOTE>").EndLine();
    if (options.Monospace)
        out.Raw("<TT>").EndLine();
    for (int i = 0; i < kAbilityCount; ++i) {
        out.Raw("\t").Text(At(rules.Names.AbilityNames, i)).Raw(":").Raw(FormatSignPadded(At(sheet.Scores, i)));
        // Only the first ability carries the percentile, and only when the sheet has one.
        if (i == 0 && sheet.HasPercentile)
            out.Raw(FormatSignPadded(sheet.Percentile)).Raw("%");
        out.Raw("<BR>").EndLine();
    }
    if (options.Monospace)
        out.Raw("</TT>").EndLine();
    out.Raw("</BLOCKQUOTE>").EndLine();
}

// With AddLanguages, the languages join the nonweapon count and the language sentence is left out:
// 4 nonweapon slots and 2 languages print as 6 nonweapon slots. Without it, only a count above one
// takes the plural, so 1 prints "language.".
void WriteSentences(ExportText& out, const CharacterSheet& sheet, const ExportOptions& options) {
    out.Text(sheet.Name).Raw(" begins the game with").Raw(FormatSignPadded(sheet.Gold)).Raw(" gp.<BR>").EndLine();
    const int nonweapon = sheet.NonweaponSlots + (options.AddLanguages ? sheet.Languages : 0);
    out.Text(sheet.Name).Raw(" has").Raw(FormatSignPadded(sheet.WeaponSlots)).Raw(" weapon and");
    out.Raw(FormatSignPadded(nonweapon)).Raw(" nonweapon proficiency slots.<BR>").EndLine();
    if (!options.AddLanguages) {
        out.Text(sheet.Name).Raw(" can learn").Raw(FormatSignPadded(sheet.Languages)).Raw(" language");
        out.Raw(sheet.Languages > 1 ? "s." : ".").EndLine();
    }
    out.EndLine();
}

// Writes nothing, not even the heading, when the skill mask is empty. Otherwise it writes each
// skill the sheet has, in index order, as its value, a percent sign and its name.
void WriteSkills(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    if (sheet.SkillMask == 0)
        return;
    out.Raw("<H3>Rouge Skills</H3>").EndLine();
    out.Raw("<BLOCKQUOTE>").EndLine();
    for (int k = 0; k < kThiefSkillCount; ++k) {
        if (!sheet.HasSkill(k))
            continue;
        out.Raw("\t").Raw(FormatPlain(At(sheet.SkillValues, k))).Raw("% ").Text(At(rules.Names.ThiefSkillNames, k));
        out.Raw("<BR>").EndLine();
    }
    out.Raw("</BLOCKQUOTE>").EndLine();
    // The extra-points sentence appears only for a positive count.
    if (sheet.ExtraPoints > 0) {
        out.Raw("In addition, ").Text(sheet.Name).Raw(" has").Raw(FormatSignPadded(sheet.ExtraPoints));
        out.Raw(" more points to distribute.").EndLine();
    }
    out.EndLine();
}

// A save whose name in the rules is empty is left out. The figure is followed directly by the
// escaped name, with no separator written here.
void WriteSavingThrows(ExportText& out, const GameSystem& rules, const CharacterSheet& sheet) {
    out.Raw("<H3>Saving Throws</H3>").EndLine();
    out.Raw("<BLOCKQUOTE>").EndLine();
    for (int i = 0; i < kSavingThrowCount; ++i) {
        const std::string& name = At(rules.Names.SavingThrowNames, i);
        if (!name.empty())
            out.Raw("\t").Raw(FormatPlain(At(sheet.Saves, i))).Text(name).Raw("<BR>").EndLine();
    }
    out.Raw("</BLOCKQUOTE>").EndLine();
}

}  // namespace

// Builds the sheet first and passes its error on unchanged. It then writes head, headings,
// abilities, sentences, skills and saves in that order, and returns whatever Finish yields, which
// can itself be a failure.
Result<std::string> ExportHTML(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                               const ExportOptions& options) {
    Result<CharacterSheet> built = BuildCharacterSheet(rules, character, figures);
    if (!built)
        return built.Error();
    const CharacterSheet& sheet = built.Value();

    ExportText out(Markup::Html);
    WriteHead(out, sheet, At(rules.Classes, character.ClassIndex));
    out.Raw("<BODY>").EndLine();
    out.Raw("<H1>").Text(sheet.Name).Raw("</H1>").EndLine();
    out.Raw("<H2>Level 1 ").Text(sheet.RaceAndClass).Raw("</H2>").EndLine();
    WriteAbilities(out, rules, sheet, options);
    WriteSentences(out, sheet, options);
    WriteSkills(out, rules, sheet);
    WriteSavingThrows(out, rules, sheet);
    out.Raw("</BODY>").EndLine();
    out.Raw("</HTML>").EndLine();
    return out.Finish();
}

}  // namespace qel::sheet
