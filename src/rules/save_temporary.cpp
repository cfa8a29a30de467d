#include "rules/save_temporary.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include "rules/file_io.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Six random letters or digits, as mkstemp would pick them.
std::string RandomSuffix() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 6> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        // No random bytes to be had: the clock then, which a retry after a clash moves on.
        auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& value : random) {
            value = static_cast<unsigned char>(ticks & 0xFF);
            ticks = (ticks >> 8) | (ticks << 56);
        }
    }
    std::string suffix;
    for (unsigned char value : random)
        suffix += kLetters[value % kLetters.size()];
    return suffix;
}

// Links the unnamed file under name through its /proc entry, which anybody may do (linking the
// descriptor itself, AT_EMPTY_PATH, needs a privilege on many systems).
int LinkDescriptor(int fd, const std::string& name) {
    return ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

}  // namespace

SaveTemporary::SaveTemporary(const fs::path& folder) : folder_(folder) {
    if (OpenUnnamed())
        return;
    name_ = (folder / kSaveTempPrefix).string() + "XXXXXX";
    file_ = FileDescriptor(::mkostemp(name_.data(), O_CLOEXEC));
    if (!file_.IsOpen()) {
        openFailure_ = errno;
        name_.clear();
    }
}

SaveTemporary::~SaveTemporary() {
    if (!name_.empty())
        ::unlink(name_.c_str());
}

// An unnamed file is only worth having if it can be given a name later, which goes through /proc.
bool SaveTemporary::OpenUnnamed() {
    file_ = FileDescriptor(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (file_.IsOpen() && ::access(DescriptorPath(file_.Get()).c_str(), F_OK) == 0)
        return true;
    file_ = FileDescriptor();
    return false;
}

// The unnamed file gets a hidden name beside the target for as long as it takes to rename it.
int SaveTemporary::GiveName() {
    if (!name_.empty())
        return 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = (folder_ / kSaveTempPrefix).string() + RandomSuffix();
        int failure = LinkDescriptor(file_.Get(), name);
        if (failure == 0)
            name_ = name;
        if (failure != EEXIST)
            return failure;
    }
    return EEXIST;
}

// A named temporary file is closed first, since a close may report a failed write. An unnamed one
// is renamed the moment it has a name, so that a kill finds it named for as short a time as can be;
// its content has been flushed already (fsync), which leaves a close nothing to report.
int SaveTemporary::ReplaceTarget(const fs::path& target) {
    const bool wasUnnamed = name_.empty();
    if (int failure = GiveName())
        return failure;
    if (!wasUnnamed && !file_.Close())
        return errno;
    if (::rename(name_.c_str(), target.c_str()) != 0)
        return errno;
    name_.clear();
    file_ = FileDescriptor();
    return 0;
}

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

}  // namespace qel
