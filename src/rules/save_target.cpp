#include "rules/save_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qel {
namespace {

namespace fs = std::filesystem;

Problem SystemProblem(int error) {
    return Problem{0, std::strerror(error)};
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The system's rule for links in shared folders: there, a link is followed only for its owner or
// when it belongs to the folder's owner. Otherwise anybody could plant a link in /tmp that turns
// another user's save (root's above all) against a file of their choosing. The rule is kept even
// where the system has it switched off.
std::optional<Problem> CheckLinkMayBeFollowed(const fs::path& link, const struct stat& linkStatus) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return SystemProblem(errno);
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid)
        return Problem{
            0, "the link " + link.string() + " belongs to another user in a shared folder, so it is not followed"};
    return std::nullopt;
}

}  // namespace

Result<fs::path> ResolveSaveTarget(const fs::path& path) {
    fs::path current = path;
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;  // what cannot be looked at is for the save itself to report
        if (followed == kMostLinksFollowed)
            return SystemProblem(ELOOP);
        if (auto refusal = CheckLinkMayBeFollowed(current, status))
            return *refusal;
        std::error_code error;
        fs::path target = fs::read_symlink(current, error);
        if (error)
            return Problem{0, error.message()};
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
}

}  // namespace qel
