// The export command: checks that a name and a class are chosen, runs the writer for the chosen
// format, writes its file into the export folder and reports the outcome as a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/message.h"
#include "rules/model.h"
#include "sheet/export_documents.h"
#include "sheet/export_format.h"

namespace qel::sheet {

struct ExportRequest {
    std::string NameText;       // the name box, as typed (blanks count as a name)
    int SelectedClass = kNone;  // the selected class entry's class index, or kNone
    ExportFormat Format = ExportFormat::WordDocument;
    std::string Folder;  // the export folder
    ExportOptions Options;
    ClassFigures Figures;  // those drawn for the selected class
};

struct ExportOutcome {
    Message Report;
    // False when a name or a class was missing: nothing was written and nothing else changes.
    bool Attempted = false;
    // When attempted: the character with the name and class copied in, the export folder with its
    // trailing separator, the path written (or tried) and whether the file was written.
    Character Exported;
    std::string Folder;
    std::string LastExportPath;
    bool ExportSucceeded = false;
};

// Why an export into an empty folder fails.
inline constexpr const char* kNoExportFolder = "no export folder is chosen";

// "Choose a name and a class." and its two siblings when the request lacks a name or a class.
std::optional<Message> MissingInformation(const ExportRequest& request);
// Why a character's name cannot name a file directly inside the export folder, or nothing.
std::optional<std::string> UnsafeNameReason(const std::string& name);

// The character supplies the race and the adjusted scores; the class and name come from the
// request. The file is written whole or not at all; a name that would place it outside the export
// folder is refused like a failed write.
ExportOutcome ExportCharacter(const GameSystem& rules, const Character& character, const ExportRequest& request);

}  // namespace qel::sheet
