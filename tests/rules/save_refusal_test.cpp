// A refused save says which kind of refusal it is, so that each program can word it, and leaves
// the file on disk as it was.
#include <gtest/gtest.h>

#include "rules/file_io.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

// Each case changes the smallest valid rules, picks a target path and saves. Every save must fail
// with the stated kind. A refusal found before writing must leave the target's old contents in
// place.
TEST(SaveGameSystem, EachRefusalNamesItsKindAndLeavesTheFileAlone) {
    test::TempFolder folder;
    struct Case {
        const char* what;
        void (*change)(EditorRules&);
        std::filesystem::path (*where)(const test::TempFolder&);
        ProblemKind kind;
        std::string reason;  // empty: only that there is one
    };
    // The file is written afresh for each case that uses this function, so a case that damaged it
    // could not hide behind an earlier case.
    auto kept = [](const test::TempFolder& f) { return f.Write("kept.Qel", "old contents"); };
    const Case cases[] = {
        {"nothing to save", [](EditorRules& r) { r = EditorRules{}; }, kept, ProblemKind::MissingInformation,
         "You need a name for this system. You need at least 1 race. You need at least 1 class. "},
        {"no class", [](EditorRules& r) { r.Classes.clear(); }, kept, ProblemKind::MissingInformation,
         "You need at least 1 class. "},
        {"too many races",
         [](EditorRules& r) {
             const EditorRace race = r.Races[0];
             // Copying the first race up to 256 entries goes one past the limit of 255 named in
             // the expected reason.
             r.Races.resize(256, race);
         },
         kept, ProblemKind::CannotBuild, "there are 256 races; a rules file holds at most 255"},
        {"a line break", [](EditorRules& r) { r.Classes[0].Name = "a\rb"; }, kept, ProblemKind::CannotBuild,
         "the name of class 1 holds a line break, which a rules file cannot store"},
        {"no such folder", [](EditorRules&) {},
         [](const test::TempFolder& f) { return f.Path() / "absent" / "kept.Qel"; }, ProblemKind::CannotWrite, ""},
        {"a folder in the way", [](EditorRules&) {}, [](const test::TempFolder& f) { return f.Path(); },
         ProblemKind::CannotWrite, ""},
    };
    for (const Case& c : cases) {
        EditorRules rules = test::SmallestRules();
        c.change(rules);
        const std::filesystem::path path = c.where(folder);
        Result<void> saved = SaveGameSystem(rules, path);
        ASSERT_FALSE(saved.Ok()) << c.what;
        EXPECT_EQ(saved.Error().Kind, c.kind) << c.what;
        // Write failures carry the system's own reason, so only its presence is checked. Their
        // targets are a missing folder or the folder itself, neither of which can be read back as
        // a file.
        if (c.kind == ProblemKind::CannotWrite) {
            EXPECT_FALSE(saved.Error().Reason.empty()) << c.what;
        } else {
            EXPECT_EQ(saved.Error().Reason, c.reason) << c.what;
            EXPECT_EQ(ReadWholeFile(path).Value(), "old contents") << c.what;
        }
        // A failed save must create no missing folder and must leave the target folder standing as
        // a folder.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "absent")) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path())) << c.what;
    }
    // The same smallest rules do save to a fresh path, and the file holds exactly the bytes the
    // writer produces. So the failures above come from each case's change, not from the rules
    // themselves.
    EXPECT_EQ(test::SavedOrWhy(SaveGameSystem(test::SmallestRules(), folder.Path() / "new.Qel")), "saved");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "new.Qel").Value(), test::WrittenBytes(test::SmallestRules()));
}

}  // namespace
}  // namespace qel
