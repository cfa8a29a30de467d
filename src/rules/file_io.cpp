// Reading: every file the suite reads is opened here, so that a named pipe, a device or a folder
// given where a file belongs is refused at once instead of holding the program up.
#include "rules/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rules/file_descriptor.h"

namespace qel {
namespace {

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;
constexpr std::size_t kPreviewChunk = std::size_t{4} * 1024;

std::string SystemReason() {
    return std::strerror(errno);
}

// Every caller names the file in its own message, so the reasons do not repeat its path.
Problem CannotOpen(const std::string& reason) {
    return Problem{0, "cannot open the file: " + reason};
}

Problem CannotRead() {
    return Problem{0, "cannot read the file: " + SystemReason()};
}

// Opens path for reading if it is a regular file. O_NONBLOCK makes opening a named pipe return at
// once (a blocking open waits for a writer); fstat then tells what was opened, without a second
// look-up that another program could change in between.
Result<FileDescriptor> OpenRegularFile(const std::filesystem::path& path, struct stat& status) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return CannotOpen(SystemReason());
    if (::fstat(file.Get(), &status) != 0)
        return CannotOpen(SystemReason());
    if (S_ISDIR(status.st_mode))
        return CannotOpen("it is a folder");
    if (!S_ISREG(status.st_mode))
        return CannotOpen("not a regular file");
    return file;
}

// Appends up to limit bytes from fd; returns the number read (0 at the end), or -1 on failure.
ssize_t ReadSome(int fd, std::string& bytes, std::size_t limit) {
    std::size_t before = bytes.size();
    bytes.resize(before + limit);
    ssize_t got;
    do {
        got = ::read(fd, bytes.data() + before, limit);
    } while (got < 0 && errno == EINTR);
    bytes.resize(before + static_cast<std::size_t>(got > 0 ? got : 0));
    return got;
}

// Counts line ends as the rules readers do: a carriage return, or a line feed not right after one.
class LineEndCounter {
  public:
    void Take(std::string_view bytes) {
        for (char c : bytes) {
            if (c == '\r' || (c == '\n' && previous_ != '\r'))
                ++count_;
            previous_ = c;
        }
    }
    int Count() const { return count_; }

  private:
    int count_ = 0;
    char previous_ = 0;
};

}  // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
    struct stat status {};
    Result<FileDescriptor> file = OpenRegularFile(path, status);
    if (!file)
        return file.Error();
    const Problem tooLarge{0, "the file is too large (more than 64 MiB)"};
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestReadableFile)
        return tooLarge;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    for (;;) {
        ssize_t got = ReadSome(file.Value().Get(), bytes, kReadChunk);
        if (got < 0)
            return CannotRead();
        if (got == 0)
            return bytes;
        // The size seen at opening may have grown since.
        if (bytes.size() > kLargestReadableFile)
            return tooLarge;
    }
}

Result<std::string> ReadFirstLines(const std::filesystem::path& path, int lineCount) {
    struct stat status {};
    Result<FileDescriptor> file = OpenRegularFile(path, status);
    if (!file)
        return file.Error();
    std::string bytes;
    LineEndCounter lineEnds;
    while (lineEnds.Count() < lineCount && bytes.size() < kLargestPreviewHead) {
        std::size_t before = bytes.size();
        ssize_t got = ReadSome(file.Value().Get(), bytes, std::min(kPreviewChunk, kLargestPreviewHead - before));
        if (got < 0)
            return CannotRead();
        if (got == 0)
            break;
        lineEnds.Take(std::string_view(bytes).substr(before));
    }
    return bytes;
}

}  // namespace qel
