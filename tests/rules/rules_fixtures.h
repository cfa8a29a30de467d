// Small rules sets and file helpers for the rules-file tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "rules/editor_model.h"
#include "rules/result.h"

namespace qel::test {

// "saved" when the write or save succeeded, otherwise its problem's message: what a test compares
// so that a failure shows the reason.
inline std::string SavedOrWhy(const Result<void>& written) {
    return written ? "saved" : written.Error().Message();
}

// One race allowing no class, one class: the smallest set the editor saves.
EditorRules SmallestRules();

// Two races (elf allows both classes, dwarf the fighter) and two classes, with nothing to warn of.
EditorRules TwoByTwo();

// A race that takes any roll of 3 to 18 and allows the given classes, in order.
EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes);

// A name of exactly length characters: start, then letters.
std::string NameOfLength(const std::string& start, int length = kLongestName);

// The largest rules a file may hold: 255 races that take any roll, each listing all 255 classes in
// order, 255 classes open to any scores, and every name (of the set, the abilities, thief skills,
// saving throws, races and classes) exactly 255 characters long.
EditorRules WorstLegalRules();

// The built-in rules in the editor's shape.
EditorRules BuiltInEditorRules();

// The bytes the writer produces for rules (the test fails if it refuses).
std::string WrittenBytes(const EditorRules& rules);

// Splits on CRLF (the writer's line end); the last, empty piece after the final CRLF is dropped.
std::vector<std::string> SplitCrlf(const std::string& bytes);
std::string JoinCrlf(const std::vector<std::string>& lines);

// A fresh empty folder for one test, removed when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the editor holds folders: ending in a separator.
    std::string Folder() const { return path_.string() + "/"; }
    // Writes bytes to a file in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);

}  // namespace qel::test
