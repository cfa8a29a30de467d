// File-system helpers for the tests of saving and reading: leftover temporary files, named pipes
// that must not hold a reader up, and work done in a child process (another user, a private
// mount, a crash).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace qel::test {

// The status of the file at path itself (a link is not followed); the test fails if there is none.
struct stat StatusOf(const std::filesystem::path& path);

// The names of the hidden temporary files a save leaves in folder (none after any failure).
std::vector<std::string> SaveTemporaries(const std::filesystem::path& folder);

// Creates a named pipe at path (the test fails if it cannot).
void MakeNamedPipe(const std::filesystem::path& path);

// Opens the writing end of a named pipe and closes it again, which sets free a reader blocked on
// the pipe (it then sees an empty file).
void ReleasePipeReaders(const std::filesystem::path& pipe);

// Runs work on another thread and gives back its result if it came back within the time allowed.
// If it did not, the readers of pipe are set free so that the test fails instead of hanging.
template <class Work>
auto FinishesPromptly(const std::filesystem::path& pipe, Work work,
                      std::chrono::seconds allowed = std::chrono::seconds(5)) -> std::optional<decltype(work())> {
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(allowed) == std::future_status::ready)
        return result.get();
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        ReleasePipeReaders(pipe);
    return std::nullopt;
}

// What a child process reported: Skipped, with the reason in Text, when the child could not set
// itself up; otherwise Text lists what went wrong in the child (empty when every check held).
struct ChildReport {
    bool Skipped = false;
    std::string Text;
};

// Runs body in a forked child and hands back the text it returned. A text starting with "SKIP: "
// means the child could not do what the test needs (such as mounting a file system).
ChildReport RunInChild(const std::function<std::string()>& body);

// Ids no real account here uses, for files that belong to somebody else.
constexpr uid_t kOtherUser = 54321;
constexpr gid_t kOtherGroup = 54322;
constexpr uid_t kUnprivileged = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;
constexpr gid_t kSharedGroup = 54323;  // the unprivileged user's extra group

// Makes the process (a child of the test) the unprivileged user, member of kSharedGroup besides its
// own; the reason why not as a "SKIP: " text, else nothing.
std::optional<std::string> BecomeUnprivilegedUser();

// True when the process may change owners, mount file systems and become another user.
bool RunningAsRoot();

}  // namespace qel::test
