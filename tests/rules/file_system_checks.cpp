/*
 * Gives the saving and reading tests their file-system helpers. RunInChild forks and lets the body
 * write its text into a close-on-exec pipe. The parent reads until the pipe closes, waits for the
 * child, and appends a note when the child did not exit with 0. A text beginning with "SKIP: "
 * becomes a skipped report. BecomeUnprivilegedUser changes the ids of the whole process and cannot
 * be undone, so it belongs inside such a child.
 */
#include "file_system_checks.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "rules/file_io.h"

namespace qel::test {

struct stat StatusOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::vector<std::string> SaveTemporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // rfind starting at position 0 can only match at the very start, which makes this a prefix
        // test.
        if (name.rfind(kSaveTempPrefix, 0) == 0)
            names.push_back(name);
    }
    return names;
}

void MakeNamedPipe(const std::filesystem::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path << ": " << std::strerror(errno);
}

void ReleasePipeReaders(const std::filesystem::path& pipe) {
    // O_NONBLOCK makes the open fail at once when nobody is reading, instead of waiting. With a
    // reader blocked in its own open, this open lets that one finish, and the close then gives it
    // end of file.
    int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

namespace {

std::string ReadAllFrom(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    // Reads until end of file or an error, retrying any read that a signal interrupted.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

ChildReport RunInChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return {false, "no pipe to the child: " + std::string(std::strerror(errno))};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string text = body();
        // _exit skips the exit handlers and stream flushes copied from the parent, so none of them
        // run a second time in the child; the exit code records a short write.
        ssize_t written = ::write(channel[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    // The parent closes its own write end before reading, since ReadAllFrom sees end of file only
    // once no write end stays open. When fork failed, the text is simply "fork failed".
    std::string text = child > 0 ? ReadAllFrom(channel[0]) : "fork failed";
    ::close(channel[0]);
    int status = 0;
    // A child that was killed or exited non-zero gets a note appended, so the failure shows even
    // when the child wrote nothing.
    if (child > 0 && (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
        text += " (the child did not end normally)";
    const std::string skip = "SKIP: ";
    if (text.rfind(skip, 0) == 0)
        return {true, text.substr(skip.size())};
    return {false, text};
}

std::optional<std::string> BecomeUnprivilegedUser() {
    const gid_t groups[] = {kSharedGroup};
    // The groups and the group id are changed first, while root's rights remain, since after
    // setuid the process could no longer change them; errno names whichever call failed.
    if (::setgroups(1, groups) != 0 || ::setgid(kUnprivilegedGroup) != 0 || ::setuid(kUnprivileged) != 0)
        return std::string("SKIP: cannot become an unprivileged user: ") + std::strerror(errno);
    return std::nullopt;
}

bool RunningAsRoot() {
    // Compares the effective user id, the one that decides these rights.
    return ::geteuid() == 0;
}

}  // namespace qel::test
