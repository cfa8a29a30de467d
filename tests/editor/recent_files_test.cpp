/*
 * Tests for the recent-file list. Add puts a path first and drops its older copy, and the list
 * keeps at most kRecentFileLimit paths. Remove drops a path if it is there, and the constructor
 * tidies a stored list.
 */
#include "editor/recent_files.h"

#include <gtest/gtest.h>

namespace qel::editor {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, TheNewestComesFirstAndAReopenedFileMovesUp) {
    RecentFiles recent;
    for (const char* path : {"/a.Qel", "/b.Qel", "/c.Qel", "/a.Qel"})
        recent.Add(path);
    EXPECT_EQ(recent.Paths(), (Paths{"/a.Qel", "/c.Qel", "/b.Qel"}));
}

// Ten adds leave the eight newest, from /10.Qel down to /3.Qel.
TEST(RecentFiles, KeepsTheLastEight) {
    RecentFiles recent;
    for (int n = 1; n <= 10; ++n)
        recent.Add("/" + std::to_string(n) + ".Qel");
    ASSERT_EQ(recent.Paths().size(), kRecentFileLimit);
    EXPECT_EQ(recent.Paths().front(), "/10.Qel");
    EXPECT_EQ(recent.Paths().back(), "/3.Qel");
}

TEST(RecentFiles, ARemovedFileGoesAndOthersKeepTheirOrder) {
    RecentFiles recent({"/a.Qel", "/b.Qel", "/c.Qel"});
    recent.Remove("/b.Qel");
    recent.Remove("/never.Qel");
    EXPECT_EQ(recent.Paths(), (Paths{"/a.Qel", "/c.Qel"}));
}

// Settings a person edited by hand: blanks, repeats and too many entries.
TEST(RecentFiles, ListFromTheSettingsIsTidied) {
    // Blanks and later repeats are dropped, only the first eight are kept, and paths differing
    // only in case stay separate.
    struct Case {
        Paths Stored;
        Paths Kept;
    };
    const Case cases[] = {
        {{}, {}},
        {{"", "/a.Qel", ""}, {"/a.Qel"}},
        {{"/a.Qel", "/b.Qel", "/a.Qel"}, {"/a.Qel", "/b.Qel"}},
        {{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"},
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}},
        {{"/A.Qel", "/a.Qel"}, {"/A.Qel", "/a.Qel"}},  // different files on this file system
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentFiles(c.Stored).Paths(), c.Kept) << ::testing::PrintToString(c.Stored);
}

}  // namespace
}  // namespace qel::editor
