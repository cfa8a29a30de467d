// Saving through WriteFileAtomically: links written through, files that must be kept, long names,
// mode and ownership, and failures that leave nothing behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "file_system_checks.h"
#include "rules/file_io.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::SaveTemporaries;
using test::StatusOf;
using test::TempFolder;

// Every hidden temporary file under folder, in any of its subfolders.
std::vector<std::string> TemporariesUnder(const fs::path& folder) {
    // Starts with the folder's own temporaries, because the recursive walk below visits only what
    // lies beneath the folder.
    std::vector<std::string> names = SaveTemporaries(folder);
    // Testing symlink_status means a link that points at a folder is not scanned as a folder, so
    // each folder's temporaries are listed once, under its real path.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (fs::is_directory(entry.symlink_status()))
            for (const std::string& name : SaveTemporaries(entry.path()))
                names.push_back(name);
    return names;
}

TEST(AtomicWrite, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    struct Case {
        const char* what;
        fs::path link;       // relative to the test folder
        std::string points;  // the link's text
        fs::path target;     // the file that must receive the bytes, relative to the test folder
    };
    const Case cases[] = {
        {"relative link", "rules.Qel", "real/rules.Qel", "real/rules.Qel"},
        {"link in another folder", "sub/rules.Qel", "../real/rules.Qel", "real/rules.Qel"},
        {"link to a link", "again.Qel", "sub/rules.Qel", "real/rules.Qel"},
        {"link to a file not made yet", "fresh.Qel", "real/fresh.Qel", "real/fresh.Qel"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        fs::create_directories(folder.Path() / "real");
        fs::create_directories(folder.Path() / "sub");
        folder.Write("real/rules.Qel", "old text");
        fs::create_symlink("../real/rules.Qel", folder.Path() / "sub/rules.Qel");
        // The "link in another folder" case uses the link made just above, because creating the
        // same link twice would throw.
        if (c.link != "sub/rules.Qel")
            fs::create_symlink(c.points, folder.Path() / c.link);

        EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(folder.Path() / c.link, "new text")), "saved") << c.what;
        EXPECT_TRUE(fs::is_symlink(folder.Path() / c.link)) << c.what;
        // The link's text must come back unchanged, so a save that replaced the link with a file,
        // or rewrote what it points to, fails here.
        EXPECT_EQ(fs::read_symlink(folder.Path() / c.link), c.points) << c.what;
        EXPECT_EQ(ReadBytes(folder.Path() / c.target), "new text") << c.what;
        // Comparing with an empty list covers the real and sub folders too, not only the folder
        // the link sits in.
        EXPECT_EQ(TemporariesUnder(folder.Path()), std::vector<std::string>{}) << c.what;
    }
}

// The link's text is the very path folder.Write returned for the real file, not a name relative to
// the link; the save must still reach that file and leave the link a link.
TEST(AtomicWrite, AnAbsoluteLinkIsWrittenThroughToo) {
    TempFolder folder;
    fs::path real = folder.Write("real.txt", "old");
    fs::create_symlink(real, folder.Path() / "link.txt");
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(folder.Path() / "link.txt", "new")), "saved");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.txt"));
    EXPECT_EQ(ReadBytes(real), "new");
}

// A chain of links is followed exactly as far as the system follows one when it opens a file.
TEST(AtomicWrite, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsIt) {
    struct Case {
        int links;
        bool followed;
    };
    for (const Case& c : {Case{1, true}, Case{39, true}, Case{40, true}, Case{41, false}, Case{60, false}}) {
        TempFolder folder;
        fs::path real = folder.Write("real.Qel", "old");
        fs::path next = real;
        // Links are made from the highest number down, so each points at the one made just before.
        // With 3 links, link3 points to real.Qel, link2 to link3.Qel and link1 to link2.Qel, and
        // next ends as link1.Qel, the head of the chain. filename() keeps each text relative,
        // which works because all of them sit in one folder.
        for (int i = c.links; i >= 1; --i) {
            fs::path link = folder.Path() / ("link" + std::to_string(i) + ".Qel");
            fs::create_symlink(next.filename(), link);
            next = link;
        }
        const int opened = ::open(next.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(opened >= 0, c.followed) << c.links << " links: the system disagrees";
        if (opened >= 0)
            ::close(opened);
        const std::string reason = test::SavedOrWhy(WriteFileAtomically(next, "new"));
        // When the save is refused, its reason is the system's own message for too many links,
        // passed through as it is.
        EXPECT_EQ(reason, c.followed ? "saved" : "Too many levels of symbolic links") << c.links;
        EXPECT_EQ(ReadBytes(real), c.followed ? "new" : "old") << c.links;
        // Whether the save succeeds or is refused, the head of the chain must still be a link
        // afterwards.
        EXPECT_TRUE(fs::is_symlink(next)) << c.links;
    }
}

// Each refusal keeps the file that was there and leaves no temporary file. As root too: a file
// whose mode has no write bit is read-only for everybody.
TEST(AtomicWrite, WhatMustNotBeReplacedIsRefusedWithTheReasonAndKept) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& folder)> prepare;  // returns the path to save to
        std::string reason;
    };
    const auto readOnly = [](mode_t mode) {
        return [mode](const fs::path& folder) {
            fs::path file = folder / "kept.Qel";
            EXPECT_EQ(::chmod(file.c_str(), mode), 0);
            return file;
        };
    };
    const Case cases[] = {
        {"read-only for all", readOnly(0444), "the file is read-only"},
        {"read-only for its owner alone", readOnly(0400), "the file is read-only"},
        {"read-only behind a link",
         [&](const fs::path& folder) {
             // The mode is set on kept.Qel while the save goes through the link, so the refusal
             // must come from the file that the link reaches.
             readOnly(0444)(folder);
             fs::create_symlink("kept.Qel", folder / "link.Qel");
             return folder / "link.Qel";
         },
         "the file is read-only"},
        {"a folder in place of the file",
         [](const fs::path& folder) {
             fs::create_directory(folder / "sub.Qel");
             return folder / "sub.Qel";
         },
         "it is a folder"},
        {"a named pipe in place of the file",
         [](const fs::path& folder) {
             test::MakeNamedPipe(folder / "pipe.Qel");
             return folder / "pipe.Qel";
         },
         "not a regular file"},
        {"a folder that does not exist", [](const fs::path& folder) { return folder / "missing" / "kept.Qel"; },
         "No such file or directory"},
        {"a file taken for a folder", [](const fs::path& folder) { return folder / "kept.Qel" / "child.Qel"; },
         "Not a directory"},
        {"a loop of links",
         [](const fs::path& folder) {
             fs::create_symlink("b.Qel", folder / "a.Qel");
             fs::create_symlink("a.Qel", folder / "b.Qel");
             return folder / "a.Qel";
         },
         "Too many levels of symbolic links"},
        {"a name longer than 255 bytes",
         [](const fs::path& folder) { return folder / (std::string(252, 'n') + ".Qel"); }, "File name too long"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        fs::path kept = folder.Write("kept.Qel", "precious");
        fs::path target = c.prepare(folder.Path());
        // For the long-name case, 252 bytes plus ".Qel" make 256, one byte past the 255 that
        // AnyNameOfUpTo255BytesIsSaved shows succeeding.
        const std::string reason = test::SavedOrWhy(WriteFileAtomically(target, "replacement"));
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(ReadBytes(kept), "precious") << c.what;
        EXPECT_EQ(TemporariesUnder(folder.Path()), std::vector<std::string>{}) << c.what;
    }
}

TEST(AtomicWrite, AnyNameOfUpTo255BytesIsSaved) {
    TempFolder folder;
    // 251 bytes plus ".Qel" make exactly 255. Saving twice makes both the first save and a
    // replacement work at the full length.
    const std::string longest = std::string(251, 'x') + ".Qel";
    ASSERT_EQ(longest.size(), 255u);
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(folder.Path() / longest, "first")), "saved");
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(folder.Path() / longest, "second")), "saved");
    EXPECT_EQ(ReadBytes(folder.Path() / longest), "second");
    std::string accented;
    // 125 two-byte characters plus ".txt" make 254 bytes, although the name has only 129
    // characters.
    for (int i = 0; i < 125; ++i)
        accented += "\xC3\xA9";  // é, two bytes each: 250 bytes
    accented += ".txt";
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(folder.Path() / accented, "text")), "saved");
    EXPECT_EQ(ReadBytes(folder.Path() / accented), "text");
    // Exactly two entries means the two saved files, with no temporary left over from any of the
    // three saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(AtomicWrite, TheNewFileKeepsTheOldMode) {
    for (mode_t mode : {0600, 0640, 0644, 0755, 0660, 0200}) {
        TempFolder folder;
        fs::path file = folder.Write("kept.Qel", "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(file, "new")), "saved") << std::oct << mode;
        EXPECT_EQ(StatusOf(file).st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST(AtomicWrite, AFileThatDidNotExistTakesTheUsualModeForNewFiles) {
    TempFolder folder;
    // The expected 0640 is 0666 with the 027 bits cleared, so the save must ask for read and write
    // for all and let the mask apply. The process-wide mask is restored right after the save, so
    // later tests run with the old one.
    mode_t previous = ::umask(027);
    const std::string reason = test::SavedOrWhy(WriteFileAtomically(folder.Path() / "new.txt", "text"));
    ::umask(previous);
    EXPECT_EQ(reason, "saved");
    EXPECT_EQ(StatusOf(folder.Path() / "new.txt").st_mode & 07777, 0640u);
}

// Saving replaces the name, as every all-or-nothing save does: another hard link to the old file
// keeps the old bytes, and the saved name is a file of its own.
TEST(AtomicWrite, AHardLinkedFileIsReplacedAndTheLinksSplit) {
    TempFolder folder;
    fs::path file = folder.Write("rules.Qel", "old");
    fs::create_hard_link(file, folder.Path() / "other.Qel");
    EXPECT_EQ(test::SavedOrWhy(WriteFileAtomically(file, "new")), "saved");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(ReadBytes(folder.Path() / "other.Qel"), "old");
    // StatusOf uses lstat, and a link count of 1 shows the saved name no longer shares its inode
    // with other.Qel.
    EXPECT_EQ(StatusOf(file).st_nlink, 1u);
}

}  // namespace
}  // namespace qel
