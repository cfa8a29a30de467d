#include "generator/settings_file.h"

#include <cstdint>
#include <limits>

#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/number_text.h"

namespace qel::generator {
namespace {

constexpr int kMonospaceBit = 128;
constexpr int kRevertRollBit = 64;
constexpr int kAddLanguagesBit = 32;
// The longest folder or file path a settings line may hold (the system's own limit on a path);
// a longer line is damage and keeps the value it would replace.
constexpr std::size_t kLongestPath = 4096;

// Reads lines while there are any; a missing line is simply not there.
class SettingsLines {
  public:
    explicit SettingsLines(std::string_view bytes) : in_(bytes) {}
    std::optional<std::string_view> Next() {
        if (in_.AtEnd())
            return std::nullopt;
        return in_.NextLine();
    }

  private:
    LineReader in_;
};

void ReadColour(std::optional<std::string_view> line, ColourValue& colour) {
    if (!line)
        return;
    std::int64_t value = ReadNumber(*line);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return;
    colour = static_cast<ColourValue>(static_cast<std::int32_t>(value));
}

// A path ends at a NUL, as it does for the system: what follows one could never name a folder.
void ReadPath(std::optional<std::string_view> line, std::string& path) {
    if (!line)
        return;
    const std::string_view value = line->substr(0, line->find('\0'));
    if (value.size() <= kLongestPath)
        path = std::string(value);
}

void ApplyFlags(int flags, SavedSettings& settings) {
    // Two bits hold every format number there is.
    settings.ExportFormat = *sheet::ExportFormatFromNumber(flags & 3);
    settings.RollingMethod = (flags / 4) & 7;
    settings.Options.Monospace = (flags & kMonospaceBit) != 0;
    settings.Options.RevertRoll = (flags & kRevertRollBit) != 0;
    settings.Options.AddLanguages = (flags & kAddLanguagesBit) != 0;
}

// A path with a line break in it would shift every later line, and one with a NUL or beyond the
// longest path would not be read back as written; it is left out instead.
std::string PathLine(const std::string& path) {
    const bool readsBack =
        path.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos && path.size() <= kLongestPath;
    return readsBack ? path : std::string();
}

std::string ColourLine(ColourValue colour) {
    return std::to_string(static_cast<std::int32_t>(colour));
}

}  // namespace

int SettingsFlags(const SavedSettings& settings) {
    int flags = sheet::ExportFormatNumber(settings.ExportFormat) + 4 * (settings.RollingMethod & 7);
    if (settings.Options.Monospace)
        flags += kMonospaceBit;
    if (settings.Options.RevertRoll)
        flags += kRevertRollBit;
    if (settings.Options.AddLanguages)
        flags += kAddLanguagesBit;
    return flags;
}

void ReadSettings(std::string_view bytes, SavedSettings& settings) {
    if (bytes.empty())
        return;
    SettingsLines lines(bytes);
    std::int64_t flags = 0;
    if (auto first = lines.Next())
        flags = ReadNumber(*first);
    if (flags < 0 || flags > 255)
        flags = 0;
    ReadPath(lines.Next(), settings.ExportFolder);
    ApplyFlags(static_cast<int>(flags), settings);
    ReadPath(lines.Next(), settings.RulesFolder);
    ReadPath(lines.Next(), settings.ActiveRulesPath);
    ReadColour(lines.Next(), settings.Colours.BackColour);
    ReadColour(lines.Next(), settings.Colours.TextColour);
    ReadColour(lines.Next(), settings.Colours.ScoreColour);
    if (auto bold = lines.Next())
        settings.Colours.BoldLabels = *bold == "TRUE";
}

void ReadSettingsFile(const std::filesystem::path& path, SavedSettings& settings) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    Result<std::string> bytes = ReadWholeFile(path);
    if (bytes)
        ReadSettings(bytes.Value(), settings);
}

std::string FormatSettings(const SavedSettings& settings) {
    const std::string lines[] = {
        std::to_string(SettingsFlags(settings)),  PathLine(settings.ExportFolder),
        PathLine(settings.RulesFolder),           PathLine(settings.ActiveRulesPath),
        ColourLine(settings.Colours.BackColour),  ColourLine(settings.Colours.TextColour),
        ColourLine(settings.Colours.ScoreColour), settings.Colours.BoldLabels ? "TRUE" : "FALSE",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace qel::generator
