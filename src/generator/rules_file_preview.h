// What the custom-rules chooser says about a file before it is installed: the name of its rules
// set, or why it cannot be used.
#pragma once

#include <filesystem>
#include <string>

#include "qel/version.h"
namespace qel::generator {

inline constexpr const char* kNoFileSelected = "No file selected";
inline constexpr const char* kNotSupported = "Not supported by version " QEL_VERSION " of Qel";
inline constexpr const char* kNotRulesFile = "Not a valid Qel rules file";
inline constexpr const char* kNotRecognised = "File format not recognised";

struct RulesFileVerdict {
    std::string Text;     // the rules-set name (UTF-8), or the reason
    bool Usable = false;  // a name is shown (in the button-text colour) and the file may be activated
};

RulesFileVerdict ExamineRulesFile(const std::filesystem::path& path);

}  // namespace qel::generator
