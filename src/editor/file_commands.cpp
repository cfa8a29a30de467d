/*
 * Runs each file command to its end, asking the host only for answers and paths. Every route that
 * may replace the rules first passes MayDiscardChanges, which can itself save. Loads go through
 * OpenFile and saves through SaveToCurrentFile. On success, both add the current file's absolute
 * path to the recent list and tell the host.
 */
#include "editor/file_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/file_paths.h"
#include "editor/rules_questions.h"

namespace qel::editor {

void FileCommands::OpenCommandLine(const std::string& commandLine) {
    if (commandLine.empty())
        return;
    DecodedPath path = DecodePath(commandLine);
    // A path ending in a separator only sets the current folder; nothing is loaded.
    if (path.FileName.empty()) {
        state_.NameCurrentFile(path.Folder, "");
        return;
    }
    OpenFile(path.Folder, path.FileName, LoadOrigin::CommandLine);
}

bool FileCommands::MayDiscardChanges() {
    std::optional<Message> question = UnsavedChangesQuestion(state_);
    if (!question)
        return true;
    MessageAnswer answer = host_.Ask(*question);
    // No goes on without saving, Yes goes on only if the save succeeds, and any other answer
    // stops.
    return answer == MessageAnswer::No || (answer == MessageAnswer::Yes && SaveRules());
}

bool FileCommands::StartNewRules() {
    if (!MayDiscardChanges())
        return false;
    state_.StartNewRules();
    return true;
}

bool FileCommands::LoadRules() {
    if (!MayDiscardChanges())
        return false;
    std::optional<std::string> chosen = host_.ChooseFile(FileDialogMode::Load);
    if (!chosen)
        return false;
    DecodedPath path = SplitFilePath(*chosen);
    OpenFile(path.Folder, path.FileName, LoadOrigin::FileDialog);
    return true;
}

bool FileCommands::OpenRecent(const std::string& path) {
    if (!MayDiscardChanges())
        return false;
    DecodedPath file = SplitFilePath(AbsoluteFilePath(path));
    // OpenFile has already shown why the open failed. Only a path that no longer exists is then
    // removed from the list, and an error while checking counts as not existing. True is returned
    // either way.
    if (OpenFile(file.Folder, file.FileName, LoadOrigin::FileDialog))
        return true;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        recent_.Remove(path);
        host_.RecentFilesChanged(recent_);
    }
    return true;
}

void FileCommands::SaveAs() {
    if (std::optional<std::string> chosen = host_.ChooseFile(FileDialogMode::Save)) {
        DecodedPath path = SplitFilePath(*chosen);
        state_.NameCurrentFile(path.Folder, path.FileName);
        SaveToCurrentFile();
    }
}

bool FileCommands::SaveRules() {
    if (SaveNeedsFileChoice(state_)) {
        std::optional<std::string> chosen = host_.ChooseFile(FileDialogMode::Save);
        if (!chosen)
            return false;
        DecodedPath path = SplitFilePath(*chosen);
        state_.NameCurrentFile(path.Folder, path.FileName);
    }
    return SaveToCurrentFile();
}

// A file from the command line that is no rules file at all gives no message and leaves no
// current file, so there is nothing to remember then.
bool FileCommands::OpenFile(const std::string& folder, const std::string& fileName, LoadOrigin origin) {
    if (std::optional<Message> message = LoadNamedFile(state_, folder, fileName, origin)) {
        host_.Ask(*message);
        return false;
    }
    if (!state_.CurrentFileName().empty())
        RememberCurrentFile();
    return true;
}

// Rules Tolvenar would refuse are saved only when the user says so, once for all their problems.
bool FileCommands::SaveToCurrentFile() {
    // Any answer other than Yes cancels the save before anything is written.
    if (std::optional<Message> question = SaveProblemQuestion(state_))
        if (host_.Ask(*question) != MessageAnswer::Yes)
            return false;
    // This calls the free editor::SaveRules, not this class's member.
    if (std::optional<Message> failure = editor::SaveRules(state_)) {
        host_.Ask(*failure);
        return false;
    }
    RememberCurrentFile();
    return true;
}

void FileCommands::RememberCurrentFile() {
    // Kept as an absolute path, so the entry does not depend on the working folder.
    recent_.Add(AbsoluteFilePath(state_.CurrentFile()));
    host_.RecentFilesChanged(recent_);
}

}  // namespace qel::editor
