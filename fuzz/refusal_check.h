// A refused rules file must name a line of the file (or the line just after its end).
#pragma once

#include <string_view>

#include "fuzz_check.h"
#include "rules/result.h"

namespace qel::fuzz {

// Lines as the readers count them: a line ends at CR (with an LF right after it) or at a lone LF,
// and bytes after the last line end form one more line.
inline int CountLines(std::string_view bytes) {
    int lines = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
            ++pos;
        if (bytes[pos] == '\r' || bytes[pos] == '\n')
            ++lines;
    }
    bool openTail = !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
    return lines + (openTail ? 1 : 0);
}

inline void RequireRefusalNamesLine(const Problem& error, std::string_view bytes) {
    Require(error.Line >= 1, "a refusal names a line");
    Require(error.Line <= CountLines(bytes) + 1, "a refusal names a line of the file or the one after it");
    Require(!error.Reason.empty(), "a refusal gives a reason");
}

}  // namespace qel::fuzz
