// qel's standard output: every byte reaches the reader exactly, and a write that fails keeps the
// system's reason for the message at the end of the command.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <sstream>
#include <thread>

#include "cli/command_support.h"
#include "cli/output_buffer.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Reads until read returns 0 at end of file; a -1 error also ends the loop and returns what
// arrived so far.
std::string ReadAll(int descriptor) {
    std::string bytes;
    char chunk[4096];
    for (ssize_t n; (n = ::read(descriptor, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(n));
    return bytes;
}

TEST(QelOutput, EveryByteReachesTheReaderExactly) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string expected;
    // At about 13 bytes a line, 30000 lines are far more than a pipe holds, so the reader thread
    // must drain it while the stream writes or the write would block; the carriage returns and
    // escape bytes check that nothing is translated.
    for (int i = 0; i < 30000; ++i)
        expected += "line " + std::to_string(i) + "\r\n\x1b";  // far more than one buffer
    std::string received;
    std::thread reader([&] { received = ReadAll(ends[0]); });
    {
        // The block destroys the stream and buffer before the write end is closed below.
        DescriptorBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << expected << std::flush;
        EXPECT_TRUE(out.good());
        EXPECT_EQ(test::SavedOrWhy(buffer.Written()), "saved");
    }
    ::close(ends[1]);
    // Closing the write end just above is what lets ReadAll see end of file and this join return.
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, expected);
}

TEST(QelOutput, AFullDeviceFailsWithTheSystemsReason) {
    // On Linux every write to /dev/full fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    DescriptorBuffer buffer(full);
    std::ostream out(&buffer);
    out << "rules" << std::flush;
    EXPECT_FALSE(out.good());
    // Written() keeps the strerror text of the failing write for the message printed at the end of
    // the command.
    EXPECT_EQ(test::SavedOrWhy(buffer.Written()), std::strerror(ENOSPC));
    ::close(full);
}

TEST(QelOutput, APipeWithoutReaderFailsWhenSigpipeIsIgnored) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // Ignoring SIGPIPE makes a write to a pipe with no reader fail with EPIPE instead of ending
    // the test process; the previous handler is put back below.
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    {
        DescriptorBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << "rules" << std::flush;
        EXPECT_FALSE(out.good());
        EXPECT_EQ(test::SavedOrWhy(buffer.Written()), std::strerror(EPIPE));
    }
    std::signal(SIGPIPE, previous);
    ::close(ends[1]);
}

TEST(QelOutput, AFailedOutputTurnsSuccessIntoExitOne) {
    struct Case {
        bool written;
        int exit;
        int expected;
        std::string err;
    };
    const std::string message = "qel: cannot write to standard output: No space left on device\n";
    // A failed write turns exit 0 into 1 but leaves a usage error's 2 as 2; the failure message is
    // printed either way, and a successful write adds nothing.
    const Case cases[] = {{true, 0, 0, ""}, {true, 2, 2, ""}, {false, 0, 1, message}, {false, 2, 2, message}};
    for (const Case& c : cases) {
        std::ostringstream err;
        const Result<void> written = c.written ? Result<void>() : Problem{0, "No space left on device"};
        EXPECT_EQ(FinishOutput(written, err, c.exit), c.expected);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace qel::cli
