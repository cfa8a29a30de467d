// Where a save lands: the file a path leads to once its symbolic links are followed, as the system
// itself would follow them.
#pragma once

#include <filesystem>

#include "rules/result.h"

namespace qel {

// As many links in a row as the system follows before it gives up ("Too many levels of symbolic
// links").
inline constexpr int kMostLinksFollowed = 40;

// The path a save must replace: path itself when it is no symbolic link, otherwise the file its
// chain of links leads to (which need not exist yet). Refused, with the reason, where the system
// would refuse to follow: more than kMostLinksFollowed links, or a link planted by another user in
// a shared folder (sticky and writable by everybody, such as /tmp) that is neither the saver's
// nor the folder owner's. Every link of a chain is checked.
Result<std::filesystem::path> ResolveSaveTarget(const std::filesystem::path& path);

}  // namespace qel
