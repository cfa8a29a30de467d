// Quillorn's file workflows: the command line, New, Load Rules, Open Recent, Save As and Save
// Rules, with the question before unsaved work is lost and the recent-files list. Every one runs
// to its end here; the host only asks what it is handed and runs the file window.
#pragma once

#include <string>

#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/load_save.h"
#include "editor/recent_files.h"

namespace qel::editor {

class FileCommands {
  public:
    // The commands act on state and recent, which the window owns and shows.
    FileCommands(EditorState& state, RecentFiles& recent, EditorHost& host)
        : state_(state), recent_(recent), host_(host) {}

    // Start-up: the file the command line names, if any, is loaded. A line that ends in a
    // separator names only the folder; a file that is no rules file is passed over in silence.
    void OpenCommandLine(const std::string& commandLine);

    // Unsaved work is offered for saving before it would be lost (closing the window, loading
    // other rules, starting new ones). True when the work may go on: nothing to save, the user
    // chose not to, or the save happened.
    bool MayDiscardChanges();

    // The next three return whether the rules may have been replaced, so that the window shows
    // them again; when the user stopped at a question or the file window, nothing was touched.

    // File > New: after the question about unsaved work, the rules start over as at start-up.
    bool StartNewRules();

    // Load Rules: the question, the file window, then the load. The chosen file becomes current
    // only once its rules are read.
    bool LoadRules();

    // A recent file is opened as Load Rules opens one. A file that is gone is dropped from the
    // list once the user has been told.
    bool OpenRecent(const std::string& path);

    // Save As: the file window names the file, which becomes current even when the save that
    // follows is refused or fails.
    void SaveAs();

    // Save Rules: the current file, or first the file window when no file is named yet. True
    // when the rules were written.
    bool SaveRules();

  private:
    // Loads the file and tells the user why when it is not loaded; false then.
    bool OpenFile(const std::string& folder, const std::string& fileName, LoadOrigin origin);
    bool SaveToCurrentFile();
    void RememberCurrentFile();

    EditorState& state_;
    RecentFiles& recent_;
    EditorHost& host_;
};

}  // namespace qel::editor
