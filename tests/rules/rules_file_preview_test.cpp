/*
 * Tests PreviewRulesFile, which looks at the start of a file to show a rules set's name. A known
 * version line followed by a name line gives RulesName with that name, and any other first line
 * gives UnknownFirstLine with its bytes. A file that is empty, ends after the version line, is
 * missing, is a folder or is a named pipe gives Unreadable. A named pipe and a 200 MiB file check
 * that the preview neither waits nor reads past the first lines.
 */
#include "rules/rules_file_preview.h"

#include <gtest/gtest.h>

#include "file_system_checks.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

TEST(PreviewRulesFile, NamesTheRulesSetOrTellsWhatTheFirstLinesAre) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        PreviewKind kind;
        std::string text;
    };
    // Two version lines are accepted. The name is kept as it stands, blanks included, and a CRLF,
    // a lone LF or the end of the file each end it. A byte that is not UTF-8 in the name comes
    // back as two bytes, while in an unknown first line it stays as it was.
    const Case cases[] = {
        {"good.Qel", "Qel Game System Format 2\r\nDark Sun\r\nbroken later\r\n", PreviewKind::RulesName, "Dark Sun"},
        {"old.Qel", "Qel System 1\r\nOld Set\r\n", PreviewKind::RulesName, "Old Set"},
        {"unnamed.Qel", "Qel Game System Format 2\r\n\r\n", PreviewKind::RulesName, ""},
        {"blanks.Qel", "Qel System 1\r\n  Spaced  \r\n", PreviewKind::RulesName, "  Spaced  "},
        {"accents.Qel", "Qel Game System Format 2\r\nCaf\xE9 Rules\r\n", PreviewKind::RulesName, "Caf\xC3\xA9 Rules"},
        {"unix.Qel", "Qel System 1\nLone feeds\n", PreviewKind::RulesName, "Lone feeds"},
        {"unended.Qel", "Qel System 1\r\nNo line end", PreviewKind::RulesName, "No line end"},
        // The first line comes back as its bytes stand, so each program can word it in its own way.
        {"later.Qel", "Qel Game System Format 3\r\nFuture\r\n", PreviewKind::UnknownFirstLine,
         "Qel Game System Format 3"},
        {"trailing.Qel", "Qel System 1 \r\nName\r\n", PreviewKind::UnknownFirstLine, "Qel System 1 "},
        {"case.Qel", "qel system 1\r\nName\r\n", PreviewKind::UnknownFirstLine, "qel system 1"},
        {"latin.Qel", "Caf\xE9\r\n", PreviewKind::UnknownFirstLine, "Caf\xE9"},
        {"blank.Qel", "\r\nName\r\n", PreviewKind::UnknownFirstLine, ""},
        {"text.Qel", "Shopping list", PreviewKind::UnknownFirstLine, "Shopping list"},
        {"empty.Qel", "", PreviewKind::Unreadable, ""},
        {"cut.Qel", "Qel System 1\r\n", PreviewKind::Unreadable, ""},
        {"unended-version.Qel", "Qel Game System Format 2", PreviewKind::Unreadable, ""},
    };
    for (const Case& c : cases) {
        RulesFilePreview preview = PreviewRulesFile(folder.Write(c.name, c.bytes));
        EXPECT_EQ(preview.Kind, c.kind) << c.name;
        EXPECT_EQ(preview.Text, c.text) << c.name;
    }
    // A path that does not exist and a folder are both reported as Unreadable rather than failing.
    for (const std::filesystem::path& unreadable : {folder.Path() / "absent.Qel", folder.Path()})
        EXPECT_EQ(PreviewRulesFile(unreadable).Kind, PreviewKind::Unreadable) << unreadable;
}

// Both programs show a file's name while the user moves through a file list: a named pipe must not
// hold them up, and a huge file costs no more than its first lines.
TEST(PreviewRulesFile, LooksOnlyAtTheFirstLinesOfARegularFile) {
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.Qel";
    test::MakeNamedPipe(pipe);
    // FinishesPromptly gives nothing if the call hangs. Opening a pipe for reading blocks until
    // something writes to it, so the preview must not wait on it.
    auto piped = test::FinishesPromptly(pipe, [&] { return PreviewRulesFile(pipe); });
    ASSERT_TRUE(piped.has_value()) << "the named pipe held the preview up";
    EXPECT_EQ(piped->Kind, PreviewKind::Unreadable);

    std::filesystem::path huge = folder.Write("huge.Qel", "Qel Game System Format 2\r\nVast\r\n");
    // The file grows to 209715200 bytes after its two lines, so a preview that read it whole would
    // be slow. The name must still come from the first lines.
    std::filesystem::resize_file(huge, 200u * 1024 * 1024);
    RulesFilePreview preview = PreviewRulesFile(huge);
    EXPECT_EQ(preview.Kind, PreviewKind::RulesName);
    EXPECT_EQ(preview.Text, "Vast");
}

}  // namespace
}  // namespace qel
