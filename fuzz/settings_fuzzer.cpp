// The settings-file reader: any bytes over any starting settings, then the written form of what
// was read must read back to the same settings and be written the same way again.
#include "fuzz_check.h"
#include "generator/settings_file.h"

using qel::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = qel::fuzz::AsText(data, size);

    // Starting from settings that differ from the defaults shows what a damaged file keeps.
    qel::generator::SavedSettings read;
    read.ExportFolder = "/kept/exports";
    read.Colours.BoldLabels = true;
    qel::generator::ReadSettings(bytes, read);
    const int format = qel::sheet::ExportFormatNumber(read.ExportFormat);
    Require(format >= 0 && format < qel::sheet::kExportFormatCount, "the export format is one of four");
    Require(read.RollingMethod >= 0 && read.RollingMethod <= 7, "the rolling method fits its three bits");
    Require(qel::generator::SettingsFlags(read) >= 0 && qel::generator::SettingsFlags(read) <= 255,
            "the flags fit a byte");

    const std::string written = qel::generator::FormatSettings(read);
    qel::generator::SavedSettings again;
    qel::generator::ReadSettings(written, again);
    Require(again == read, "written settings read back the same");
    Require(qel::generator::FormatSettings(again) == written, "settings are written the same way twice");
    return 0;
}
