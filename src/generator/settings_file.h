// The settings file "Tolvenar.cfg": eight lines that carry the export format, the rolling method,
// the three options, two folders, the rules file in force and the colours from one run to the
// next. Reading tolerates every kind of damage; what cannot be read keeps its value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generator/display_settings.h"
#include "sheet/export_format.h"

namespace qel::generator {

// The three check marks of the Options menu.
struct GeneratorOptions {
    bool RevertRoll = false;
    bool AddLanguages = false;
    bool Monospace = false;
    bool operator==(const GeneratorOptions&) const = default;
};

struct SavedSettings {
    sheet::ExportFormat ExportFormat = sheet::ExportFormat::WordDocument;
    int RollingMethod = 0;
    GeneratorOptions Options;
    std::string ExportFolder;
    std::string RulesFolder;
    std::string ActiveRulesPath;
    DisplaySettings Colours;
    bool operator==(const SavedSettings&) const = default;
};

// Line 1: export format + 4 x rolling method, plus 128 monospace, 64 revert, 32 add languages.
int SettingsFlags(const SavedSettings& settings);

// Reads the bytes of a settings file over settings: lines that are missing or unreadable leave
// their values as they were. An empty text changes nothing. A path line ends at a NUL; one longer
// than 4096 bytes is unreadable.
void ReadSettings(std::string_view bytes, SavedSettings& settings);

// Reads the file if it exists and is not empty; a file that cannot be read changes nothing.
void ReadSettingsFile(const std::filesystem::path& path, SavedSettings& settings);

// The eight lines, each ended by CR LF.
std::string FormatSettings(const SavedSettings& settings);

}  // namespace qel::generator
