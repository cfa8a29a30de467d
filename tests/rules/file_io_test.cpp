#include <gtest/gtest.h>

#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

TEST(AtomicWrite, ReplacesWholeAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    std::filesystem::path target = folder.Write("rules.Qel", "old contents");
    EXPECT_EQ(WriteFileAtomically(target, "new\r\n"), std::nullopt);
    EXPECT_EQ(test::ReadBytes(target), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicWrite, FailureLeavesTheTargetAsItWas) {
    test::TempFolder folder;
    std::filesystem::path target = folder.Write("kept.txt", "precious");
    // A folder where the file should be, and a folder that does not exist.
    std::filesystem::create_directory(folder.Path() / "sub.Qel");
    EXPECT_NE(WriteFileAtomically(folder.Path() / "sub.Qel", "x"), std::nullopt);
    EXPECT_NE(WriteFileAtomically(folder.Path() / "missing" / "kept.txt", "x"), std::nullopt);
    EXPECT_NE(WriteFileAtomically(target / "child", "x"), std::nullopt);  // a file is no folder
    EXPECT_EQ(test::ReadBytes(target), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(ReadWholeFile, ReportsWhyItCannotRead) {
    test::TempFolder folder;
    auto missing = ReadRulesFileForGenerator(folder.Path() / "none.Qel");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().Line, 0);
    EXPECT_NE(missing.Error().Reason.find("cannot open"), std::string::npos);
    EXPECT_FALSE(ReadRulesFileForGenerator(folder.Path()).Ok());
    auto empty = ReadRulesFileForGenerator(folder.Write("empty.Qel", ""));
    ASSERT_FALSE(empty.Ok());
    EXPECT_EQ(empty.Error().Line, 1);
}

}  // namespace
}  // namespace qel
