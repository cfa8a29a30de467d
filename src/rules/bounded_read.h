// Reading a small file of a known kind: a regular file only (a named pipe or device is refused at
// once, never waited on), and never more than the kind's limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "rules/result.h"

namespace qel {

// The bytes of a regular file of at most limit bytes, or why not ("the file is too large (more
// than 64 KiB)", limitText naming the limit; "cannot open the file: not a regular file").
Result<std::string> ReadRegularFileUpTo(const std::filesystem::path& path, std::uintmax_t limit,
                                        const std::string& limitText);

}  // namespace qel
