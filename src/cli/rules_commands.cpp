// check, dump and convert: the commands that only read and write rules files.
#include <iostream>

#include "cli/command_support.h"
#include "cli/rules_json.h"
#include "generator/rules_refusals.h"
#include "rules/builtin_rules.h"
#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules/rules_writer.h"

namespace qel::cli {
namespace {

const char* const kReaderHelp =
    "  --editor   read the file as the rules editor does, not as the character generator does\n";

// One positional FILE, or a usage error.
const std::string& SingleFile(const Arguments& args) {
    if (args.Positional.size() != 1)
        throw UsageError("expected exactly one FILE");
    return args.Positional[0];
}

template <class Rules>
void PrintSummary(std::ostream& out, const std::string& file, const Versioned<Rules>& read) {
    out << file << ": ok: version " << read.Version << ", \"" << read.Rules.SystemName << "\", "
        << read.Rules.RaceCount() << " races, " << read.Rules.ClassCount() << " classes\n";
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(
        args, io, "qel check [--editor] FILE",
        "Reads FILE as the character generator would (or, with --editor, as the rules editor would).\n"
        "Prints 'FILE: ok: ...' and exits 0 when it can be used, or 'FILE:LINE: error: REASON' and exits 1.\n\n" +
            std::string(kReaderHelp),
        {"--editor"}, {}, [&](const Arguments& parsed) {
            const std::string& file = SingleFile(parsed);
            if (parsed.Has("--editor")) {
                auto read = ReadRulesFileForEditor(file);
                if (!read)
                    return ReportReadError(io.Err, file, read.Error()), kExitRefused;
                PrintSummary(io.Out, file, read.Value());
            } else {
                auto read = ReadRulesFileForGenerator(file);
                if (!read)
                    return ReportReadError(io.Err, file, read.Error()), kExitRefused;
                // Tolvenar also refuses rules under which no character could be rolled or kept.
                if (auto refusal = gen::FindGeneratorRefusal(read.Value().Rules))
                    return ReportReadError(io.Err, file, *refusal), kExitRefused;
                PrintSummary(io.Out, file, read.Value());
            }
            return kExitOk;
        });
}

int DumpCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(args, io, "qel dump [--editor] FILE | qel dump --builtin",
                            "Prints the rules as JSON, as the program holds them after reading FILE.\n\n" +
                                std::string(kReaderHelp) +
                                "  --builtin  print the generator's built-in rules instead of a file\n",
                            {"--editor", "--builtin"}, {}, [&](const Arguments& parsed) {
                                if (parsed.Has("--builtin")) {
                                    if (!parsed.Positional.empty() || parsed.Has("--editor"))
                                        throw UsageError("--builtin takes no FILE and no --editor");
                                    io.Out << RulesToJson(BuildBuiltInRules(), std::nullopt).dump(2) << "\n";
                                    return kExitOk;
                                }
                                const std::string& file = SingleFile(parsed);
                                if (parsed.Has("--editor")) {
                                    auto read = ReadRulesFileForEditor(file);
                                    if (!read)
                                        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
                                    io.Out << RulesToJson(read.Value().Rules, read.Value().Version).dump(2) << "\n";
                                } else {
                                    auto read = ReadRulesFileForGenerator(file);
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
        "after the editor's save checks. A file that is refused writes nothing.\n",
        {}, {}, [&](const Arguments& parsed) {
            if (parsed.Positional.size() != 2)
                throw UsageError("expected IN and OUT");
            const std::string& in = parsed.Positional[0];
            const std::string& out = parsed.Positional[1];
            auto read = ReadRulesFileForEditor(in);
            if (!read)
                return ReportReadError(io.Err, in, read.Error()), kExitRefused;
            if (auto failure = SaveGameSystem(read.Value().Rules, out)) {
                io.Err << out << ": error: " << failure->Text;
                if (!failure->Detail.empty())
                    io.Err << ": " << failure->Detail;
                io.Err << "\n";
                return kExitRefused;
            }
            return kExitOk;
        });
}

}  // namespace qel::cli
