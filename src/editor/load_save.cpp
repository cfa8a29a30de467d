/*
 * Moves rules between the editor state and the current file, and decides when there is unsaved
 * work. LoadNamedFile makes the target current first, because TryLoad and its messages read the
 * path from the state, and puts the previous name back on any failure. SaveRules writes to
 * whatever file is current, so SaveNeedsFileChoice must be asked first. HasUnsavedWork drives both
 * the unsaved-changes question and the title mark.
 */
#include "editor/load_save.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/rules_format.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

Message CannotLoad(const EditorState& state, const Problem& error) {
    return Message{"The rules file \"" + state.CurrentFile() + "\" could not be loaded (" + error.Message() +
                       "). The rules you were editing are unchanged.",
                   "Error", MessageButtons::Ok, false, ""};
}

Message NotRecognised() {
    return Message{"The format of this file is not recognised.", "Error", MessageButtons::Ok, false, ""};
}

// A save that was tried and failed: what went wrong, then the reassurance that nothing was lost.
std::string CannotSaveText(const EditorState& state, const Problem& failure) {
    const char kNothingLost[] = " The file on disk was not changed.";
    // A rules set that cannot be built into a file is refused with its reason only; other failures
    // also name the file.
    if (failure.Kind == ProblemKind::CannotBuild)
        return "The rules cannot be saved: " + failure.Reason + "." + kNothingLost;
    std::string text = "Could not save the rules to " + state.CurrentFile();
    if (!failure.Reason.empty())
        text += ": " + failure.Reason;
    // A reason that already ends in a full stop gets no second one; an empty reason gives "Could
    // not save the rules to FILE." followed by the note.
    if (text.back() != '.')
        text += '.';
    return text + kNothingLost;
}

const char kProgramCaption[] = "Qel Quillorn v2";

struct LoadOutcome {
    bool Loaded = false;
    std::optional<Message> Refusal;
};

LoadOutcome TryLoad(EditorState& state, LoadOrigin origin) {
    Result<std::string> bytes = ReadWholeFile(state.CurrentFile());
    if (!bytes)
        return {false, CannotLoad(state, bytes.Error())};
    // A version of 0 means the first line names no known format.
    int version = RulesFileVersion(FirstLineOf(bytes.Value()));
    if (version == 0) {
        if (origin == LoadOrigin::CommandLine)
            return {};
        return {false, NotRecognised()};
    }
    Result<EditorRules> rules = ParseEditorRulesOfVersion(bytes.Value(), version);
    if (!rules)
        return {false, CannotLoad(state, rules.Error())};
    // The held rules are replaced only after the whole parse succeeded, so a bad file leaves them
    // as they were.
    state.Rules = std::move(rules.Value());
    state.MarkLoaded();
    return {true, std::nullopt};
}

}  // namespace

std::optional<Message> LoadNamedFile(EditorState& state, std::string folder, std::string fileName, LoadOrigin origin) {
    std::string keptFolder = state.CurrentFolder();
    std::string keptName = state.CurrentFileName();
    // The new name must be current before TryLoad, which reads and reports state.CurrentFile().
    state.NameCurrentFile(std::move(folder), std::move(fileName));
    LoadOutcome outcome = TryLoad(state, origin);
    if (!outcome.Loaded)
        state.NameCurrentFile(std::move(keptFolder), std::move(keptName));
    return outcome.Refusal;
}

bool SaveNeedsFileChoice(const EditorState& state) {
    return state.CurrentFolder().empty() || state.CurrentFileName().empty();
}

std::optional<Message> SaveRules(EditorState& state) {
    Result<void> saved = SaveGameSystem(state.Rules, state.CurrentFile());
    if (saved) {
        state.MarkSaved();
        return std::nullopt;
    }
    const Problem& failure = saved.Error();
    // Missing information is shown as its reason alone, without the file name or the note that the
    // file on disk is unchanged.
    if (failure.Kind == ProblemKind::MissingInformation)
        return Message{failure.Reason, "Not enough information", MessageButtons::Ok, false, ""};
    return Message{CannotSaveText(state, failure), "Error", MessageButtons::Ok, false, ""};
}

bool HasUnsavedWork(const EditorState& state) {
    if (state.Modified())
        return true;
    // Before any file is named there is nothing the rules could be missing from.
    if (state.CurrentFileName().empty() || state.CurrentFile() == state.SavedFile())
        return false;
    // The same file by another path (relative from the command line, absolute from the file
    // window) still holds the rules: a failed save leaves a file as it was.
    std::error_code error;
    // equivalent returns false when either path cannot be examined, for instance a Save As target
    // that was never written, so that case counts as unsaved work.
    return !std::filesystem::equivalent(state.CurrentFile(), state.SavedFile(), error);
}

std::optional<Message> UnsavedChangesQuestion(const EditorState& state) {
    if (!HasUnsavedWork(state))
        return std::nullopt;
    return Message{"The rules have changed since they were last saved. Do you want to save the changes?",
                   kProgramCaption, MessageButtons::YesNoCancel, false, ""};
}

std::string MainWindowTitle(const EditorState& state) {
    const char* mark = HasUnsavedWork(state) ? "*" : "";
    if (state.CurrentFileName().empty())
        return kProgramCaption + std::string(mark);
    return state.CurrentFileName() + mark + " - " + kProgramCaption;
}

}  // namespace qel::editor
