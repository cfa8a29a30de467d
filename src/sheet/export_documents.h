// The three export writers: each turns a character into the bytes of its kind of file.
//
// The documents are built wholly in memory, so nothing is written when a sheet cannot be built or
// a text cannot be held; the export command writes the bytes atomically.
#pragma once

#include <string>

#include "rules/model.h"
#include "rules/result.h"
#include "sheet/character_sheet.h"

namespace qel::sheet {

struct ExportOptions {
    bool AddLanguages = false;  // one slot figure with the languages added, and no languages sentence
    bool Monospace = false;     // HTML only: the ability scores in a fixed-pitch font
};

// The character must name its race and class; its Name is the name printed on the sheet, and the
// figures are those drawn for its class.
Result<std::string> ExportASCII(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                                const ExportOptions& options);
Result<std::string> ExportHTML(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                               const ExportOptions& options);
// Rich text; the same bytes serve the Word-document format.
Result<std::string> ExportRTF(const GameSystem& rules, const Character& character, const ClassFigures& figures,
                              const ExportOptions& options);

}  // namespace qel::sheet
