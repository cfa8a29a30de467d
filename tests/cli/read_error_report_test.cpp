// How a file that cannot be read is reported: the file is named once, whatever its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/command_support.h"
#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

struct ReportCase {
    std::string File;
    Problem Error;
    std::string Expected;
};

TEST(ReadErrorReport, NamesTheFileOnceWhateverItsName) {
    const ReportCase cases[] = {
        // A one-letter file name found inside the reason is still named.
        {"a", {0, "cannot read the file: a disk error"}, "qel: a: cannot read the file: a disk error\n"},
        {"the", {0, "the rules file is gone"}, "qel: the: the rules file is gone\n"},
        {"Maren.tolvenar",
         {0, "\"name\": Maren.tolvenar is no name"},
         "qel: Maren.tolvenar: \"name\": Maren.tolvenar is no name\n"},
        // Only a reason that leads with "FILE:" names the file already.
        {"R.Qel", {0, "R.Qel: cannot open the file"}, "qel: R.Qel: cannot open the file\n"},
        {"R", {0, "R.Qel: cannot open the file"}, "qel: R: R.Qel: cannot open the file\n"},
        {"a", {3, "a race without a name"}, "a:3: error: a race without a name\n"},
    };
    for (const ReportCase& c : cases) {
        std::ostringstream err;
        ReportReadError(err, c.File, c.Error);
        EXPECT_EQ(err.str(), c.Expected) << c.File;
    }
}

TEST(ReadErrorReport, QelNamesAOneLetterCharacterFileItCannotRead) {
    test::TempFolder folder;
    folder.Write("a", "not JSON at all");
    // Named as typed in its own folder: "a" then appears inside the reason ("not a JSON file").
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    QelRun run = Qel({"character", "a"});
    std::filesystem::current_path(before);
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, "qel: a: not a JSON file (error at byte 2)\n");
}

}  // namespace
}  // namespace qel::cli
