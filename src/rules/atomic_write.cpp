// Writing: every file the suite writes (rules, exports, the settings file) is saved here, through a
// temporary file renamed over the target, so a failure or a crash never leaves half a file.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rules/file_descriptor.h"
#include "rules/file_io.h"
#include "rules/save_target.h"
#include "rules/save_temporary.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

std::string SystemReason(int error = errno) {
    return std::strerror(error);
}

Problem CannotWrite(std::string reason) {
    return Problem{0, std::move(reason), ProblemKind::CannotWrite};
}

// A file grown past the process's size limit (ulimit -f) would otherwise end the program by
// SIGXFSZ in the middle of a save; ignored, the write fails with "File too large" and the save
// reports it. A handler the program installed itself is left alone.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// Refuses what a save must not replace. The write bits are looked at first because the check of
// the system (faccessat) lets root write anything: a file made read-only stays so for everybody.
Result<void> CheckReplaceable(const fs::path& path, std::optional<struct stat>& existing) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? Result<void>() : CannotWrite(SystemReason());
    if (S_ISDIR(status.st_mode))
        return CannotWrite("it is a folder");
    if (!S_ISREG(status.st_mode))
        return CannotWrite("not a regular file");
    if ((status.st_mode & 0222) == 0)
        return CannotWrite("the file is read-only");
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return CannotWrite(SystemReason());
    existing = status;
    return {};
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

// Fills the temporary file and gives it the old file's mode and ownership; errno on failure.
int FillTemporary(const SaveTemporary& temp, std::string_view bytes, const std::optional<struct stat>& existing) {
    int fd = temp.Descriptor();
    if (existing)
        KeepOwnerAndGroup(fd, *existing);
    // After fchown, which would clear a set-user-ID bit.
    mode_t mode = existing ? (existing->st_mode & 07777) : DefaultFileMode();
    if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

// The all-or-nothing save; errno on failure, when the target is as it was.
int ReplaceThroughTemporary(const fs::path& target, std::string_view bytes,
                            const std::optional<struct stat>& existing) {
    SaveTemporary temp(FolderOf(target));
    if (int failure = temp.OpenFailure())
        return failure;
    if (int failure = FillTemporary(temp, bytes, existing))
        return failure;
    if (int failure = temp.ReplaceTarget(target))
        return failure;
    FlushFolder(FolderOf(target));
    return 0;
}

// What would make an in-place write fail part-way is checked before the first byte is written over:
// the process's file-size limit, and room on the disk, reserved ahead (where the file system can)
// without changing the file. errno, or 0.
int ReserveRoomInPlace(int fd, std::size_t size) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur)
        return EFBIG;
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return errno;
    return 0;
}

// A file the user may change in a folder that does not let them replace it (a folder they may not
// write, or a shared folder where the file is somebody else's) is written over where it lies, as
// trusted editors do, with the whole content ready in memory: written from the start, cut to its new
// length and flushed. It keeps its owner, mode and links. Only the file that was checked is written:
// a link or another file put in its place meanwhile is refused. Nothing is written before the size
// limit and the room on disk have been checked, so what can still fail part-way is the disk itself.
Result<void> WriteInPlace(const fs::path& target, std::string_view bytes, const struct stat& checked) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return CannotWrite(SystemReason());
    struct stat now {};
    if (::fstat(file.Get(), &now) != 0)
        return CannotWrite(SystemReason());
    if (now.st_dev != checked.st_dev || now.st_ino != checked.st_ino)
        return CannotWrite("the file was replaced while it was being saved");
    if (int failure = ReserveRoomInPlace(file.Get(), bytes.size()))
        return CannotWrite(SystemReason(failure));
    if (!WriteAll(file.Get(), bytes) || ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.Get()) != 0 || !file.Close())
        return CannotWrite(SystemReason() + "; the file was being written in place and may be incomplete");
    return {};
}

bool FolderRefusedTheReplace(int failure) {
    return failure == EACCES || failure == EPERM;
}

}  // namespace

Result<void> WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    Result<fs::path> target = ResolveSaveTarget(path);
    if (!target)
        return CannotWrite(target.Error().Reason);
    std::optional<struct stat> existing;
    if (Result<void> replaceable = CheckReplaceable(target.Value(), existing); !replaceable)
        return replaceable;
    int failure = ReplaceThroughTemporary(target.Value(), bytes, existing);
    if (failure == 0)
        return {};
    if (existing && FolderRefusedTheReplace(failure))
        return WriteInPlace(target.Value(), bytes, *existing);
    return CannotWrite(SystemReason(failure));
}

}  // namespace qel
