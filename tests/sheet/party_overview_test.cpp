// The party overview page: headed by the rules given, saves without a name left out, every name
// written as text.
#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "sheet/party_overview.h"

namespace qel::sheet {
namespace {

OverviewRow Row(const std::string& name) {
    OverviewRow row;
    row.Name = name;
    row.Race = "Dwarf";
    row.Class = "Fighter";
    row.AdjustedScores = {18, 9, 14, 10, 11, 8};
    row.Gold = -7;
    row.Saves = {14, 16, 15, 17, 17};
    return row;
}

TEST(PartyOverview, ASaveTheRulesLeaveUnnamedHasNoColumn) {
    GameSystem rules = BuildBuiltInRules();
    rules.Names.AbilityNames[0] = "Might";
    rules.Names.SavingThrowNames[1] = "";
    rules.Names.SavingThrowNames[4] = "vs <spell> & wand";
    const Result<std::vector<std::string>> pages = PartyOverviewPages({Row("Brom")}, HeadingsOf(rules));
    ASSERT_TRUE(pages.Ok());
    ASSERT_EQ(pages.Value().size(), 1u);
    const std::string& page = pages.Value()[0];
    EXPECT_NE(page.find(">Might</TH>"), std::string::npos);
    EXPECT_EQ(page.find(">Save 2</TH>"), std::string::npos);
    EXPECT_NE(page.find(">Save 5</TH>"), std::string::npos);
    EXPECT_NE(page.find("Save 5: vs &lt;spell&gt; &amp; wand"), std::string::npos) << page;
    // The second save's figure (16) is left out with its column: 14, then 15.
    EXPECT_NE(page.find("<TD ALIGN=\"RIGHT\">-7</TD><TD ALIGN=\"RIGHT\">14</TD><TD ALIGN=\"RIGHT\">15</TD>"),
              std::string::npos)
        << page;
}

TEST(PartyOverview, NamesAreTextInTheExportsCodePage) {
    const Result<std::vector<std::string>> pages =
        PartyOverviewPages({Row("<b>Ma\xC5\x82gosia</b>")}, HeadingsOf(BuildBuiltInRules()));
    ASSERT_TRUE(pages.Ok());
    const std::string& page = pages.Value()[0];
    // Windows-1252 has no L with stroke: a numeric reference stands for it.
    EXPECT_NE(page.find("<TD>&lt;b&gt;Ma&#322;gosia&lt;/b&gt;</TD>"), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace qel::sheet
