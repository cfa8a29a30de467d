// qel check: reads a rules file as the character generator (or the rules editor) would, and says
// what would be refused and what is almost certainly a mistake, compiler-style.
#include <iostream>

#include "cli/command_support.h"
#include "cli/terminal_text.h"
#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules/rules_conversion.h"
#include "rules/rules_places.h"
#include "rules/rules_refusals.h"
#include "rules/rules_warnings.h"

namespace qel::cli {
namespace {

template <class Rules>
void PrintSummary(std::ostream& out, const std::string& file, const Versioned<Rules>& read) {
    out << ForTerminal(file) << ": ok: version " << read.Version << ", \"" << ForTerminal(read.Rules.SystemName)
        << "\", " << Counted(read.Rules.RaceCount(), "race", "races") << ", "
        << Counted(read.Rules.ClassCount(), "class", "classes") << "\n";
}

// "FILE:LINE: error: REASON" for a refusal, "FILE:LINE: warning: REASON" for a warning; the line
// is where the race or class at fault begins in this file. The file is gone through once for all
// the lines, since a large file may hold tens of thousands of problems.
void PrintProblems(std::ostream& err, const std::string& file, std::string_view bytes,
                   const std::vector<RulesProblem>& problems) {
    if (problems.empty())
        return;
    const RulesFileLines lines(bytes);
    for (const RulesProblem& problem : problems)
        err << ForTerminal(file) << ":" << lines.LineOf(problem.Place) << ": "
            << (problem.Level == ProblemLevel::Refusal ? "error" : "warning") << ": " << ForTerminal(problem.Reason)
            << "\n";
}

// The warnings look at the rules as the editor holds them (a class a race lists twice is one
// class to the generator); a file only the generator can read is looked at in its shape.
EditorRules RulesForWarnings(std::string_view bytes, const Versioned<GameSystem>& read) {
    Result<EditorRules> editor = ParseEditorRulesOfVersion(bytes, read.Version);
    return editor ? std::move(editor.Value()) : EditorRulesFrom(read.Rules);
}

int CheckAsGenerator(Streams io, const std::string& file, const std::string& bytes) {
    auto read = ParseGeneratorRulesFile(bytes);
    if (!read)
        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
    std::vector<RulesProblem> refusals = FindRefusals(read.Value().Rules);
    if (!refusals.empty()) {
        PrintProblems(io.Err, file, bytes, refusals);
        return kExitRefused;
    }
    PrintSummary(io.Out, file, read.Value());
    PrintProblems(io.Err, file, bytes, FindWarnings(RulesForWarnings(bytes, read.Value())));
    return kExitOk;
}

int CheckAsEditor(Streams io, const std::string& file, const std::string& bytes) {
    auto read = ParseEditorRulesFile(bytes);
    if (!read)
        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
    PrintSummary(io.Out, file, read.Value());
    PrintProblems(io.Err, file, bytes, FindWarnings(read.Value().Rules));
    return kExitOk;
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(
        args, io, "qel check [--editor] FILE",
        "Reads FILE as the character generator would (or, with --editor, as the rules editor would).\n"
        "Prints 'FILE: ok: ...' and exits 0 when it can be used, or 'FILE:LINE: error: REASON' for each\n"
        "reason the generator refuses it and exits 1. Once nothing is refused, rules that load but are\n"
        "almost certainly a mistake (a race whose minimum exceeds its maximum, a race that allows no\n"
        "class, a class no race allows, a class listed twice by one race, a race listing a class no roll of\n"
        "it can give, a class whose minimums no race listing it can reach, a name holding a control\n"
        "character that no sheet can print) are reported as 'FILE:LINE: warning: REASON', LINE being\n"
        "where the race, class or name stands; warnings alone exit 0. A file with more than 255 races or\n"
        "classes, or a name longer than 255 characters, is refused.\n\n"
        "  --editor   read the file as the rules editor does, not as the character generator does\n",
        {"--editor"}, {}, [&](const Arguments& parsed) {
            if (parsed.Positional.size() != 1)
                throw UsageError("expected exactly one FILE");
            const std::string& file = parsed.Positional[0];
            Result<std::string> bytes = ReadWholeFile(file);
            if (!bytes)
                return ReportReadError(io.Err, file, bytes.Error()), kExitRefused;
            if (parsed.Has("--editor"))
                return CheckAsEditor(io, file, bytes.Value());
            return CheckAsGenerator(io, file, bytes.Value());
        });
}

}  // namespace qel::cli
