// The programs stopped from outside, as `kill`, Ctrl+C or a logout without a session manager stop
// them: each runs for real (offscreen) in a folder of its own and is sent the signal once it
// handles it. Tolvenar closes as its window would, writing its settings; Quillorn ends without a
// question and leaves the rules file it opened as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "rules_fixtures.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

// Starts program in folder with the given arguments, offscreen; its process id.
pid_t Start(const fs::path& folder, const std::string& program, const std::vector<std::string>& arguments) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// Whether process pid has a handler of its own for signal number (the SigCgt mask of the system).
bool Catches(pid_t pid, int number) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1) & 1) != 0;
    return false;
}

// Waits up to ten seconds for pid to end; its wait status, or -1 if it did not end (it is then
// killed).
int WaitForEnd(pid_t pid) {
    for (int tries = 0; tries < 1000; ++tries) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

// Sends number to a freshly started program once it handles it; how the program ended.
std::string StopWith(pid_t pid, int number) {
    for (int tries = 0; tries < 1000 && !Catches(pid, number); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Catches(pid, number)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return "never handled the signal";
    }
    ::kill(pid, number);
    int status = WaitForEnd(pid);
    if (status == -1)
        return "did not end";
    if (WIFSIGNALED(status))
        return std::string("died by ") + ::strsignal(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

TEST(StopSignal, TolvenarWritesItsSettingsAndEnds) {
    for (int number : kStopSignals) {
        TempFolder folder;
        pid_t tolvenar = Start(folder.Path(), QEL_TOLVENAR, {});
        ASSERT_GT(tolvenar, 0);
        EXPECT_EQ(StopWith(tolvenar, number), "exit 0") << ::strsignal(number);
        const fs::path settings = folder.Path() / "Tolvenar.cfg";
        ASSERT_TRUE(fs::exists(settings)) << ::strsignal(number);
        // A first run's settings: Word documents (3) by Method I, the built-in rules (line 4 empty).
        std::vector<std::string> lines = LinesOf(ReadBytes(settings));
        ASSERT_EQ(lines.size(), 8u) << ::strsignal(number);
        EXPECT_EQ(lines[0], "3\r") << ::strsignal(number);
        EXPECT_EQ(lines[3], "\r") << ::strsignal(number);
    }
}

TEST(StopSignal, QuillornEndsWithoutAQuestionAndKeepsTheFile) {
    for (int number : kStopSignals) {
        TempFolder folder;
        const std::string rules = ReadBytes(fs::path(QEL_TEST_DATA) / "Hedge Knights.Qel");
        const fs::path file = folder.Write("Hedge Knights.Qel", rules);
        pid_t quillorn = Start(folder.Path(), QEL_QUILLORN, {file.string()});
        ASSERT_GT(quillorn, 0);
        EXPECT_EQ(StopWith(quillorn, number), "exit 0") << ::strsignal(number);
        EXPECT_EQ(ReadBytes(file), rules) << ::strsignal(number);
    }
}

}  // namespace
}  // namespace qel
