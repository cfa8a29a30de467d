// Writing: every file the suite writes (rules, exports, the settings file) is saved here, through a
// hidden temporary file renamed over the target, so a failure or a crash never leaves half a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "rules/file_descriptor.h"
#include "rules/file_io.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;

std::string SystemReason() {
    return std::strerror(errno);
}

// A symbolic link is followed, link by link as the system would, so that the file it leads to is
// replaced and the link stays in place. A path that is no link comes back as it is.
std::optional<std::string> FollowLinks(fs::path& path) {
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return std::nullopt;
        std::error_code error;
        fs::path target = fs::read_symlink(path, error);
        if (error)
            return error.message();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::strerror(ELOOP);
}

// Refuses what a save must not replace. The write bits are looked at first because the check of
// the system (faccessat) lets root write anything: a file made read-only stays so for everybody.
std::optional<std::string> CheckReplaceable(const fs::path& path, std::optional<struct stat>& existing) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(SystemReason());
    if (S_ISDIR(status.st_mode))
        return "it is a folder";
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    if ((status.st_mode & 0222) == 0)
        return "the file is read-only";
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemReason();
    existing = status;
    return std::nullopt;
}

// The permissions a new file gets under the process's umask.
mode_t DefaultFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Root keeps both owner and group. Anybody else may only give a file a group they belong to; when
// the system refuses, the file keeps the saver's own, as any file they create would.
bool KeepOwnerAndGroup(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A hidden file beside the target, removed again unless it has been renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& folder) {
        name_ = (folder / kSaveTempPrefix).string() + "XXXXXX";
        file_ = FileDescriptor(::mkostemp(name_.data(), O_CLOEXEC));
        if (!file_.IsOpen())
            name_.clear();
    }
    ~TemporaryFile() {
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    int Descriptor() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    bool RenameTo(const fs::path& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0)
            return false;
        name_.clear();
        return true;
    }

  private:
    std::string name_;
    FileDescriptor file_;
};

// Writes every byte, retrying short writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes the rename itself durable, so that a power cut after "saved" finds the new file under the
// name. By now the file is in place: a folder that cannot be flushed (some file systems refuse)
// does not undo the save, so it is not reported.
bool FlushFolder(const fs::path& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.IsOpen() && ::fsync(handle.Get()) == 0;
}

// Fills the temporary file and gives it the old file's mode and ownership; the reason on failure.
std::optional<std::string> FillTemporary(TemporaryFile& temp, std::string_view bytes,
                                         const std::optional<struct stat>& existing) {
    int fd = temp.Descriptor();
    if (existing)
        KeepOwnerAndGroup(fd, *existing);
    // After fchown, which would clear a set-user-ID bit.
    mode_t mode = existing ? (existing->st_mode & 07777) : DefaultFileMode();
    if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return SystemReason();
    if (!temp.Close())
        return SystemReason();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    fs::path target = path;
    if (auto reason = FollowLinks(target))
        return reason;
    std::optional<struct stat> existing;
    if (auto reason = CheckReplaceable(target, existing))
        return reason;
    TemporaryFile temp(FolderOf(target));
    if (!temp.IsOpen())
        return SystemReason();
    if (auto reason = FillTemporary(temp, bytes, existing))
        return reason;
    if (!temp.RenameTo(target))
        return SystemReason();
    FlushFolder(FolderOf(target));
    return std::nullopt;
}

}  // namespace qel
