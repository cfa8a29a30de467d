// Start-up and shut-down of the generator: the settings file, the folders and the first rules.
#include <cstdlib>
#include <system_error>

#include "generator/session.h"
#include "rules/file_io.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

// An empty path is never a folder, and a failed check counts as no folder instead of throwing.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The platform's usual spelling of an existing folder.
std::string NormalSpelling(const std::string& folder) {
    std::error_code error;
    // Resolves links and dot segments; if that fails, the remembered spelling is kept as given.
    fs::path canonical = fs::canonical(folder, error);
    return error ? folder : canonical.string();
}

std::string SettleRulesFolder(const std::string& remembered, const std::string& startFolder) {
    return IsFolder(remembered) ? NormalSpelling(remembered) : startFolder;
}

std::string SettleExportFolder(const std::string& remembered, const StartupFolders& folders) {
    if (IsFolder(remembered))
        return remembered;
    // The remembered folder wins, then the given documents folder, then Documents under home; home
    // itself is returned unchecked.
    for (const fs::path& candidate : {folders.Documents, folders.Home / "Documents"}) {
        if (IsFolder(candidate.string()))
            return candidate.string();
    }
    return folders.Home.string();
}

}  // namespace

StartupFolders CurrentStartupFolders(const fs::path& desktopDocuments) {
    std::error_code error;
    StartupFolders folders;
    folders.Start = fs::current_path(error);
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the root of the start folder, which is empty too when
    // the current folder could not be read.
    folders.Home = home && *home ? fs::path(home) : folders.Start.root_path();
    folders.Documents = desktopDocuments;
    return folders;
}

SavedSettings GeneratorSession::CollectSettings() const {
    SavedSettings settings;
    settings.ExportFormat = exportFormat_;
    settings.RollingMethod = rollingMethod_;
    settings.Options = options_;
    settings.ExportFolder = exportFolder_;
    settings.RulesFolder = rulesFolder_;
    settings.ActiveRulesPath = activeRulesPath_;
    settings.Colours = colours_;
    return settings;
}

void GeneratorSession::AdoptSettings(const SavedSettings& settings) {
    exportFormat_ = settings.ExportFormat;
    rollingMethod_ = settings.RollingMethod;
    options_ = settings.Options;
    exportFolder_ = settings.ExportFolder;
    rulesFolder_ = settings.RulesFolder;
    activeRulesPath_ = settings.ActiveRulesPath;
    colours_ = settings.Colours;
}

void GeneratorSession::StartUp(const StartupFolders& folders) {
    startFolder_ = folders.Start.string();
    exportFolder_.clear();
    colours_ = defaultColours_;
    // Settings start from the session's own values, so any line the file lacks keeps them: no
    // export folder and the default colours.
    SavedSettings settings = CollectSettings();
    ReadSettingsFile(folders.Start / kSettingsFileName, settings);
    AdoptSettings(settings);
    ReseedFromClock();
    // Folders are settled after the file is read, so a remembered folder that has gone is replaced
    // here.
    rulesFolder_ = SettleRulesFolder(rulesFolder_, startFolder_);
    exportFolder_ = SettleExportFolder(exportFolder_, folders);
    // The kept history is read before any rules are installed, because installing switches to that
    // rules' history within it.
    if (!folders.State.empty())
        ReadKeptHistory(folders.State);
    std::error_code error;
    // A remembered rules file that is no longer a regular file leaves the built-in rules in force.
    if (!activeRulesPath_.empty() && fs::is_regular_file(activeRulesPath_, error))
        LoadSystem(activeRulesPath_);
    else
        LoadDefault();
    host_.ColoursChanged();
}

Result<void> GeneratorSession::ShutDown() {
    // The search target is not remembered, so the search method is not either.
    if (rollingMethod_ == kRollForOutcome)
        rollingMethod_ = kMethodI;
    // The shown character is recorded before the writer is flushed, so its last state reaches the
    // kept history.
    RememberShownCharacter();
    if (writer_)
        writer_->Flush();
    return WriteFileAtomically(fs::path(startFolder_) / kSettingsFileName, FormatSettings(CollectSettings()));
}

}  // namespace qel::generator
