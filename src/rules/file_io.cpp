#include "rules/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace qel {
namespace {

std::string SystemReason() {
    return std::strerror(errno);
}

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

// The permissions a new file gets under the process's umask.
mode_t DefaultFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReadResult<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return ReadError{0, "cannot open " + path.string() + ": it is a folder"};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReadError{0, "cannot open " + path.string() + ": " + SystemReason()};
    std::string bytes;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kLargestReadableFile)
            return ReadError{0, "the file " + path.string() + " is too large"};
    }
    if (in.bad())
        return ReadError{0, "cannot read " + path.string() + ": " + SystemReason()};
    return bytes;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return "it is a folder";

    // Keep the target's permissions when it already exists.
    struct stat existing {};
    mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : DefaultFileMode();

    std::random_device entropy;
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = path;
        temp += ".tmp" + std::to_string(entropy() % 1000000);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return SystemReason();
    }
    if (fd < 0)
        return "no temporary file could be created";

    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string reason = ok ? "" : SystemReason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = SystemReason();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = SystemReason();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return reason;
    }
    return std::nullopt;
}

}  // namespace qel
