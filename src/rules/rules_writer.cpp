/*
 * Turns the editor's rules into the bytes of a version-2 rules file and saves them. BuildRulesFile
 * first checks the list limits, then writes the header, every race and every class through a
 * LineWriter, which ends each line with CRLF and stores text in Windows-1252. Any text or count
 * that does not fit throws CannotWrite, which BuildRulesFile catches and turns into a CannotBuild
 * problem, so no partial bytes are ever returned. SaveGameSystem runs the missing-information
 * check before building and passes only finished bytes to WriteFileAtomically.
 */
#include "rules/rules_writer.h"

#include "rules/code_page.h"
#include "rules/file_io.h"
#include "rules/number_text.h"
#include "rules/rules_format.h"

namespace qel {
namespace {

// Thrown only inside this file and caught in BuildRulesFile, where its message becomes the
// problem's reason.
class CannotWrite : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds the file line by line. The one-letter names are the layout's own for its three forms of a
// number line: S is sign-padded (" 5", "-5"), P is sign-padded with one blank after (" 5 ", "-5 "),
// used for a race's class lines; F is plain ("5", "-5"), used for the extra thief-skill points.
class LineWriter {
  public:
    // field opens the message, so a failure reads, for example, "the name of race 2 holds a line
    // break, which a rules file cannot store".
    void Text(std::string_view utf8, const std::string& field) {
        if (std::optional<std::string> why = WhyTextCannotBeStored(utf8))
            throw CannotWrite(field + " " + *why);
        // The check above passes only text that encodes, so the result is dereferenced without a
        // test.
        Line(*EncodeWindows1252(utf8));
    }
    void S(std::int64_t value) { Line(FormatSignPadded(value)); }
    void P(std::int64_t value) { Line(FormatSignPadded(value) + " "); }
    void F(std::int64_t value) { Line(FormatPlain(value)); }
    template <class Values>
    void AllS(const Values& values) {
        for (auto value : values)
            S(value);
    }
    // Moves the built text out; it is called once, after the last class has been written.
    std::string Take() { return std::move(out_); }

  private:
    void Line(std::string_view text) {
        out_ += text;
        // CRLF follows every line, the last one included.
        out_ += "\r\n";
    }
    std::string out_;
};

void WriteHeader(LineWriter& out, const EditorRules& rules) {
    out.Text(kVersion2FirstLine, "the first line");
    out.Text(rules.SystemName, "the name of the rules");
    out.S(rules.WhichDex);
    out.S(rules.WhichInt);
    // One row for each table score: the DexMod value of each thief skill, then the IntMod value.
    for (int score = kLowestTableScore; score <= kHighestTableScore; ++score) {
        for (int skill = 0; skill < kThiefSkillCount; ++skill)
            out.S(rules.Tables.DexMod(score, skill));
        out.S(rules.Tables.IntMod(score));
    }
    out.S(rules.RaceCount());
    out.S(rules.ClassCount());
    const Terminology& names = rules.Names;
    for (int i = 0; i < kAbilityCount; ++i)
        out.Text(At(names.AbilityNames, i), "ability name " + std::to_string(i + 1));
    for (int i = 0; i < kThiefSkillCount; ++i)
        out.Text(At(names.ThiefSkillNames, i), "thief-skill name " + std::to_string(i + 1));
    for (int i = 0; i < kSavingThrowCount; ++i)
        out.Text(At(names.SavingThrowNames, i), "saving-throw name " + std::to_string(i + 1));
}

// Races, classes and names are counted from 1 in messages, as the editor's lists show them.
void WriteRace(LineWriter& out, const EditorRace& race, int index) {
    out.Text(race.Name, "the name of race " + std::to_string(index + 1));
    // Min and Max alternate ability by ability instead of forming two separate runs.
    for (int a = 0; a < kAbilityCount; ++a) {
        out.S(At(race.MinScores, a));
        out.S(At(race.MaxScores, a));
    }
    out.AllS(race.ThiefAdj);
    // The class list is preceded by its length, and both use the P form with its trailing blank.
    out.P(static_cast<std::int64_t>(race.Classes.size()));
    for (std::int16_t cls : race.Classes)
        out.P(cls);
    out.AllS(race.AbilityAdj);
}

void WriteClass(LineWriter& out, const EditorClass& cls, int index) {
    out.Text(cls.Name, "the name of class " + std::to_string(index + 1));
    out.AllS(cls.MinScores);
    out.S(cls.ExceptionalStrength);
    out.S(cls.ThiefSkills);
    out.AllS(cls.ThiefBase);
    // The extra thief-skill points are the only number written in the plain form.
    out.F(cls.ExtraThiefPoints);
    out.AllS(cls.GoldDice);
    out.AllS(cls.SavingThrows);
    out.S(cls.WeaponProficiencies);
    out.S(cls.NonweaponProficiencies);
}

// Runs before any line is built, so a count over the limit is reported whatever the texts hold.
void CheckLimits(const EditorRules& rules) {
    if (rules.RaceCount() > kEditorListLimit)
        throw CannotWrite("there are " + std::to_string(rules.RaceCount()) + " races; a rules file holds at most 255");
    if (rules.ClassCount() > kEditorListLimit)
        throw CannotWrite("there are " + std::to_string(rules.ClassCount()) +
                          " classes; a rules file holds at most 255");
    for (int r = 0; r < rules.RaceCount(); ++r)
        if (At(rules.Races, r).Classes.size() > static_cast<std::size_t>(kEditorListLimit))
            throw CannotWrite("race " + std::to_string(r + 1) + " lists more than 255 classes");
}

}  // namespace

std::optional<std::string> WhyTextCannotBeStored(std::string_view utf8) {
    // Line breaks are tested first, so text holding both a line break and an unencodable character
    // reports the line break.
    if (utf8.find_first_of("\r\n") != std::string_view::npos)
        return "holds a line break, which a rules file cannot store";
    if (!EncodeWindows1252(utf8))
        return "holds the character \"" + FirstUnencodableCharacter(utf8) + "\", which a rules file cannot store";
    // What is written must read back, and the readers take no longer name (one byte a character).
    if (const std::size_t length = EncodeWindows1252(utf8)->size(); length > static_cast<std::size_t>(kLongestName))
        return "is " + std::to_string(length) + " characters long, above the limit of " + std::to_string(kLongestName);
    return std::nullopt;
}

std::vector<std::string> MissingInformationItems(const EditorRules& rules) {
    std::vector<std::string> missing;
    // Each sentence is tested on its own, so rules with no name, race or class yield all three.
    if (rules.SystemName.empty())
        missing.emplace_back("You need a name for this system.");
    if (rules.RaceCount() == 0)
        missing.emplace_back("You need at least 1 race.");
    if (rules.ClassCount() == 0)
        missing.emplace_back("You need at least 1 class.");
    return missing;
}

std::string MissingInformation(const EditorRules& rules) {
    std::string message;
    for (const std::string& sentence : MissingInformationItems(rules))
        message += sentence + " ";
    return message;
}

Result<std::string> BuildRulesFile(const EditorRules& rules) {
    try {
        CheckLimits(rules);
        LineWriter out;
        WriteHeader(out, rules);
        for (int r = 0; r < rules.RaceCount(); ++r)
            WriteRace(out, At(rules.Races, r), r);
        for (int c = 0; c < rules.ClassCount(); ++c)
            WriteClass(out, At(rules.Classes, c), c);
        return out.Take();
    } catch (const CannotWrite& problem) {
        return Problem{0, problem.what(), ProblemKind::CannotBuild};
    }
}

Result<void> SaveGameSystem(const EditorRules& rules, const std::filesystem::path& path) {
    // The missing-information check runs before building, so rules with no race report that before
    // any build problem.
    std::string missing = MissingInformation(rules);
    if (!missing.empty())
        return Problem{0, missing, ProblemKind::MissingInformation};
    Result<std::string> bytes = BuildRulesFile(rules);
    if (!bytes)
        return bytes.Error();
    // Only fully built bytes reach this call, so a CannotBuild failure never touches the file.
    return WriteFileAtomically(path, bytes.Value());
}

}  // namespace qel
