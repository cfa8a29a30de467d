// Builds the bytes of an export file: Windows-1252 with CRLF line ends and no byte-order mark.
//
// Markup and figures are ASCII and copied as they are. Names and rules texts come from the player
// and from rules files, so they are escaped for the kind of file: in HTML the characters with a
// meaning in markup become entities, in rich text the control characters are escaped, and a
// character outside the code page becomes a numeric reference. Plain text has no way to write such a
// character, so the document is refused instead of being written with a wrong one.
#pragma once

#include <string>
#include <string_view>

#include "rules/result.h"

namespace qel::sheet {

enum class Markup { PlainText, Html, RichText };

class ExportText {
  public:
    explicit ExportText(Markup markup) : markup_(markup) {}

    // Markup, fixed words and figures.
    ExportText& Raw(std::string_view ascii);
    // A name or a rules text (UTF-8).
    ExportText& Text(std::string_view utf8);
    ExportText& EndLine() { return Raw("\r\n"); }

    bool EndsWith(std::string_view ascii) const;

    // The bytes, or why one of the texts could not be written.
    Result<std::string> Finish() const;

  private:
    void AppendCharacter(char32_t c, std::string_view wholeText);
    void Refuse(std::string reason);

    Markup markup_;
    std::string bytes_;
    std::string problem_;
};

}  // namespace qel::sheet
