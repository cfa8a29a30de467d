// Small fixtures shared by the editor engine's tests.
#pragma once

#include <filesystem>
#include <string>

#include "editor/editor_state.h"

namespace qel::editor::testing {

// A fresh folder under the system's temporary folder, removed when the test ends.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the editor holds it: ending in a separator.
    std::string Folder() const;
    // Writes bytes to a file in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

// A class with the given name and otherwise the new-class defaults of the class dialog.
EditorClass MakeClass(const std::string& name);

// A race with the given name allowing the given classes, in order.
EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes);

// A started editor holding a name, one race and two classes: enough to be saved.
EditorState SmallRulesState();

}  // namespace qel::editor::testing
