// What Quillorn's file commands need from the window they run under. The engine decides what to
// ask and what each answer leads to; the host only puts the question to the user and hands the
// answer back.
#pragma once

#include <optional>
#include <string>

#include "editor/files_state.h"
#include "editor/recent_files.h"
#include "rules/message.h"

namespace qel::editor {

class EditorHost {
  public:
    virtual ~EditorHost() = default;

    // Shows the message (a question, a refusal, a failure) and returns the button pressed.
    virtual MessageAnswer Ask(const Message& message) = 0;

    // Runs the file window in the mode: the path the user confirmed, or nothing on Cancel.
    virtual std::optional<std::string> ChooseFile(FileDialogMode mode) = 0;

    // The recent files changed: the host keeps them for the next run and shows them.
    virtual void RecentFilesChanged(const RecentFiles& recent) = 0;

  protected:
    EditorHost() = default;
    EditorHost(const EditorHost&) = default;
    EditorHost& operator=(const EditorHost&) = default;
};

}  // namespace qel::editor
