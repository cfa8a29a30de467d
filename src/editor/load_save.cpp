#include "editor/load_save.h"

#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/rules_format.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

Message CannotLoad(const EditorState& state, const ReadError& error) {
    return Message{"The rules file \"" + state.CurrentFile() + "\" could not be loaded (" + error.Message() +
                       "). The rules you were editing are unchanged.",
                   "Error", MessageButtons::Ok, false, ""};
}

Message NotRecognised() {
    return Message{"The format of this file is not recognised.", "Error", MessageButtons::Ok, false, ""};
}

}  // namespace

std::optional<Message> LoadFile(EditorState& state, LoadOrigin origin) {
    ReadResult<std::string> bytes = ReadWholeFile(state.CurrentFile());
    if (!bytes)
        return CannotLoad(state, bytes.Error());
    int version = RulesFileVersion(FirstLineOf(bytes.Value()));
    if (version == 0) {
        if (origin == LoadOrigin::CommandLine)
            return std::nullopt;
        return NotRecognised();
    }
    ReadResult<EditorRules> rules = ParseEditorRules(bytes.Value(), version);
    if (!rules)
        return CannotLoad(state, rules.Error());
    state.Rules = std::move(rules.Value());
    state.Modified = false;
    return std::nullopt;
}

bool SaveNeedsFileChoice(const EditorState& state) {
    return state.CurrentFolder.empty() || state.CurrentFileName.empty();
}

std::optional<Message> SaveRules(EditorState& state) {
    std::optional<SaveFailure> failure = SaveGameSystem(state.Rules, state.CurrentFile());
    if (!failure) {
        state.Modified = false;
        return std::nullopt;
    }
    if (failure->Title == "Not enough information")
        return Message{failure->Text, failure->Title, MessageButtons::Ok, false, ""};
    std::string text = failure->Text;
    if (!failure->Detail.empty())
        text += ": " + failure->Detail;
    if (text.back() != '.')
        text += '.';
    text += " The file on disk was not changed.";
    return Message{text, failure->Title, MessageButtons::Ok, false, ""};
}

std::optional<Message> UnsavedChangesQuestion(const EditorState& state) {
    if (!state.Modified)
        return std::nullopt;
    return Message{"The rules have changed since they were last saved. Do you want to save the changes?",
                   "Qel Quillorn v2", MessageButtons::YesNoCancel, false, ""};
}

}  // namespace qel::editor
