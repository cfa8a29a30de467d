#include "rules/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rules/file_descriptor.h"

namespace qel {
namespace {

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

Problem WithSystemReason(const std::string& what) {
    return Problem{0, what + ": " + std::strerror(errno)};
}

}  // namespace

Result<std::string> ReadRegularFileUpTo(const std::filesystem::path& path, std::uintmax_t limit,
                                        const std::string& limitText) {
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer; fstat then
    // judges what was opened, with no second look-up in between.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return WithSystemReason("cannot open the file");
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return WithSystemReason("cannot open the file");
    if (S_ISDIR(status.st_mode))
        return Problem{0, "cannot open the file: it is a folder"};
    if (!S_ISREG(status.st_mode))
        return Problem{0, "cannot open the file: not a regular file"};
    const Problem tooLarge{0, "the file is too large (more than " + limitText + ")"};
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return tooLarge;
    std::string bytes;
    std::string chunk(kReadChunk, '\0');
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return WithSystemReason("cannot read the file");
        if (got == 0)
            return bytes;
        bytes.append(chunk, 0, static_cast<std::size_t>(got));
        // The file may have grown since it was opened.
        if (bytes.size() > limit)
            return tooLarge;
    }
}

}  // namespace qel
