// dump and convert: the commands that read rules files and write them out again.
#include <iostream>

#include "cli/command_support.h"
#include "cli/rules_json.h"
#include "cli/terminal_text.h"
#include "rules/builtin_rules.h"
#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules/rules_refusals.h"
#include "rules/rules_writer.h"

namespace qel::cli {
namespace {

const char* const kReaderHelp =
    "  --editor   read the file as the rules editor does, not as the character generator does\n";

// One positional FILE, or a usage error.
const std::string& SingleFile(const Arguments& args) {
    // Zero FILEs and several FILEs are both usage errors.
    if (args.Positional.size() != 1)
        throw UsageError("expected exactly one FILE");
    return args.Positional[0];
}

// Standard output as the target of convert, as command-line tools take "-".
constexpr const char* kStandardOutput = "-";

// Tells when the generator would refuse what convert wrote: the editor keeps, and so writes, what
// the generator reads as an error (a class index beyond the classes, an ability number outside 0
// to 5, ...).
void WarnIfTheGeneratorRefuses(std::ostream& err, const std::string& out, const std::string& bytes) {
    // The converted bytes are parsed as the generator would install them; output appears only when
    // that parse fails.
    auto read = ParseInstallableRules(bytes);
    if (read)
        return;
    const Problem& error = read.Error();
    const std::string reason = ForTerminal(error.Reason);
    // With standard output as the target there is no file to name, so the line number goes in
    // parentheses. Otherwise the warning takes the FILE:LINE: form.
    if (out == kStandardOutput)
        err << "qel: warning: the character generator will refuse the converted rules (line " << error.Line
            << "): " << reason << "\n";
    else
        err << ForTerminal(out) << ":" << error.Line
            << ": warning: the character generator will refuse this file: " << reason << "\n";
}

// The editor's save checks and layout; the bytes, or nothing when refused (and reported).
std::optional<std::string> ConvertedBytes(std::ostream& err, const std::string& in, const EditorRules& rules) {
    // An empty text means nothing is missing; anything else refuses the conversion before any
    // layout, with nothing written.
    const std::string missing = MissingInformation(rules);
    if (!missing.empty()) {
        err << "qel: " << ForTerminal(in) << ": " << ForTerminal(missing) << "\n";
        return std::nullopt;
    }
    // A failure to build the file is reported under the input's name, since nothing has been
    // written yet.
    Result<std::string> bytes = BuildRulesFile(rules);
    if (!bytes) {
        ReportFailure(err, in + ": the rules cannot be saved", bytes.Error());
        return std::nullopt;
    }
    return std::move(bytes.Value());
}

int Convert(Streams io, const std::string& in, const std::string& out) {
    auto read = ReadEditorRulesFile(in);
    if (!read)
        return ReportReadError(io.Err, in, read.Error()), kExitRefused;
    std::optional<std::string> bytes = ConvertedBytes(io.Err, in, read.Value().Rules);
    if (!bytes)
        return kExitRefused;
    // The converted bytes go to standard output unchanged; any other OUT is written through
    // WriteFileAtomically.
    if (out == kStandardOutput) {
        io.Out << *bytes;
    } else if (Result<void> written = WriteFileAtomically(out, *bytes); !written) {
        ReportFailure(io.Err, "could not write " + out, written.Error());
        return kExitRefused;
    }
    // The warning follows a successful write and does not change the exit code, so convert still
    // succeeds.
    WarnIfTheGeneratorRefuses(io.Err, out, *bytes);
    return kExitOk;
}

}  // namespace

int DumpCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(args, io, "qel dump [--editor] FILE | qel dump --builtin",
                            "Prints the rules as JSON, as the program holds them after reading FILE.\n\n" +
                                std::string(kReaderHelp) +
                                "  --builtin  print the generator's built-in rules instead of a file\n",
                            {"--editor", "--builtin"}, {}, [&](const Arguments& parsed) {
                                // --builtin stands alone: with a FILE or with --editor it is a
                                // usage error.
                                if (parsed.Has("--builtin")) {
                                    if (!parsed.Positional.empty() || parsed.Has("--editor"))
                                        throw UsageError("--builtin takes no FILE and no --editor");
                                    // The built-in rules come from no file and so have no version;
                                    // nullopt takes its place.
                                    io.Out << RulesToJson(BuildBuiltInRules(), std::nullopt).dump(2) << "\n";
                                    return kExitOk;
                                }
                                const std::string& file = SingleFile(parsed);
                                // --editor picks the editor's reader, otherwise the generator's is
                                // used. Both print the rules and the file's version as JSON
                                // indented by 2.
                                if (parsed.Has("--editor")) {
                                    auto read = ReadEditorRulesFile(file);
                                    if (!read)
                                        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
                                    io.Out << RulesToJson(read.Value().Rules, read.Value().Version).dump(2) << "\n";
                                } else {
                                    auto read = ReadGeneratorRulesFile(file);
                                    if (!read)
                                        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
                                    io.Out << RulesToJson(read.Value().Rules, read.Value().Version).dump(2) << "\n";
                                }
                                return kExitOk;
                            });
}

int ConvertCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(
        args, io, "qel convert IN OUT",
        "Reads IN as the rules editor does and saves it to OUT as the editor would: in the current layout,\n"
        "after the editor's save checks. A file that is refused writes nothing. OUT '-' writes the converted\n"
        "file to standard output. Warns when the character generator would refuse what was written.\n",
        {}, {}, [&](const Arguments& parsed) {
            // Exactly IN and OUT are required; OUT may be '-' for standard output.
            if (parsed.Positional.size() != 2)
                throw UsageError("expected IN and OUT");
            return Convert(io, parsed.Positional[0], parsed.Positional[1]);
        });
}

}  // namespace qel::cli
