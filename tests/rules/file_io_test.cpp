/*
 * Tests WriteFileAtomically's plain replace and failure cases, and the two raw readers.
 * ReadWholeFile takes a whole regular file up to kLargestReadableFile. ReadFirstLines returns only
 * the head of a file, never more than kLargestPreviewHead. Pipes, devices and folders must be
 * refused without blocking; FinishesPromptly frees a reader stuck on the pipe, so a wrong reader
 * fails the test instead of hanging it. Large files are made sparse by SparseFile, so the size
 * limits are tested without writing that many bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "file_system_checks.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

TEST(AtomicWrite, ReplacesWholeAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    std::filesystem::path target = folder.Write("rules.Qel", "old contents");
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(target, "new\r\n")), "saved");
    EXPECT_EQ(test::ReadBytes(target), "new\r\n");
    // One entry means only the target is left, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicWrite, FailureLeavesTheTargetAsItWas) {
    test::TempFolder folder;
    std::filesystem::path target = folder.Write("kept.txt", "precious");
    // A folder where the file should be, and a folder that does not exist.
    std::filesystem::create_directory(folder.Path() / "sub.Qel");
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "sub.Qel", "x").Ok());
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "missing" / "kept.txt", "x").Ok());
    EXPECT_FALSE(WriteFileAtomically(target / "child", "x").Ok());  // a file is no folder
    EXPECT_EQ(test::ReadBytes(target), "precious");
    // Two entries are kept.txt and the sub.Qel folder, so none of the three failures left a
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(ReadWholeFile, ReportsWhyItCannotRead) {
    test::TempFolder folder;
    auto missing = ReadGeneratorRulesFile(folder.Path() / "none.Qel");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().Line, 0);
    EXPECT_NE(missing.Error().Reason.find("cannot open"), std::string::npos);
    EXPECT_FALSE(ReadGeneratorRulesFile(folder.Path()).Ok());
    auto empty = ReadGeneratorRulesFile(folder.Write("empty.Qel", ""));
    ASSERT_FALSE(empty.Ok());
    EXPECT_EQ(empty.Error().Line, 1);
}

// A file made large without writing it: its blocks are holes.
std::filesystem::path SparseFile(const test::TempFolder& folder, const std::string& name, const std::string& start,
                                 std::uintmax_t size) {
    // resize_file extends the file past start without writing; the added bytes read back as zeros.
    std::filesystem::path file = folder.Write(name, start);
    std::filesystem::resize_file(file, size);
    return file;
}

// What is not a regular file is refused at once: a named pipe would otherwise hold the reader
// until somebody writes to it.
TEST(ReadWholeFile, RefusesAnythingButARegularFileWithoutWaiting) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.Qel";
    test::MakeNamedPipe(pipe);
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const Case cases[] = {
        {pipe, "cannot open the file: not a regular file"},
        {"/dev/null", "cannot open the file: not a regular file"},
        {folder.Path(), "cannot open the file: it is a folder"},
    };
    for (const Case& c : cases) {
        // The unary plus turns each capture-less lambda into a function pointer, so both share one
        // type and fit in one initializer list; every case is tried with both readers.
        for (auto read : {+[](const std::filesystem::path& p) { return ReadWholeFile(p); },
                          +[](const std::filesystem::path& p) { return ReadFirstLines(p, 2); }}) {
            // The shared pipe is handed over even for /dev/null and the folder, because a reader
            // stuck on the pipe is the only one this can set free.
            auto result = test::FinishesPromptly(pipe, [&] { return read(c.path); });
            ASSERT_TRUE(result.has_value()) << c.path << " held the reader up";
            ASSERT_FALSE(result->Ok()) << c.path;
            EXPECT_EQ(result->Error().Message(), c.reason);
        }
    }
}

TEST(ReadWholeFile, ReadsEveryByteUpToTheLimitAndRefusesMore) {
    test::TempFolder folder;
    // Giving the length 15 explicitly keeps the embedded NUL byte, which a plain literal would end
    // at; CRLF, NUL and the 0xFF byte must all come back unchanged.
    const std::string bytes = std::string("line\r\n\0binary\xFF", 15) + std::string(200000, 'z');
    auto small = ReadWholeFile(folder.Write("small.Qel", bytes));
    ASSERT_TRUE(small.Ok()) << small.Error().Message();
    EXPECT_EQ(small.Value(), bytes);
    // A file one byte over kLargestReadableFile is refused, with a reason that states the limit in
    // MiB.
    auto huge = ReadWholeFile(SparseFile(folder, "huge.Qel", "Qel", kLargestReadableFile + 1));
    ASSERT_FALSE(huge.Ok());
    EXPECT_EQ(huge.Error().Reason, "the file is too large (more than 64 MiB)");
}

TEST(ReadFirstLines, ReadsTheFirstLinesOnlyAndNeverMoreThanTheHeadLimit) {
    test::TempFolder folder;
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::string starts;
        std::size_t most;
    };
    const std::string twoLines = "Qel Game System Format 2\r\nName\r\n";
    // The huge file is twice the whole-file limit yet still yields its head, because only the
    // start is read. The short file is returned whole, 14 bytes. The file with no line end is an
    // "x" followed by zeros, so the read has to stop at kLargestPreviewHead.
    const Case cases[] = {
        {"a huge file", SparseFile(folder, "huge.Qel", twoLines + "rest", kLargestReadableFile * 2), twoLines,
         kLargestPreviewHead},
        {"a short file", folder.Write("short.Qel", "Qel System 1\r\n"), "Qel System 1\r\n", 14},
        {"lone line feeds", folder.Write("unix.Qel", "a\nb\n" + std::string(100000, 'c')), "a\nb\n",
         kLargestPreviewHead},
        {"a first line without end", SparseFile(folder, "one.Qel", "x", kLargestPreviewHead * 4), "x",
         kLargestPreviewHead},
    };
    for (const Case& c : cases) {
        auto head = ReadFirstLines(c.file, 2);
        ASSERT_TRUE(head.Ok()) << c.what << ": " << head.Error().Message();
        EXPECT_EQ(head.Value().substr(0, c.starts.size()), c.starts) << c.what;
        EXPECT_LE(head.Value().size(), c.most) << c.what;
    }
    // An open failure here gives a reason starting with "cannot open ", the same prefix
    // ReadGeneratorRulesFile's reason contained above.
    EXPECT_EQ(ReadFirstLines(folder.Path() / "absent.Qel", 2).Error().Reason.substr(0, 12), "cannot open ");
}

}  // namespace
}  // namespace qel
