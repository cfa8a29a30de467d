// What Print and Save as PDF lay out: the HTML export's document, checked as an export is checked.
#include "sheet/printable_sheet.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "sheet/export_documents.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

using namespace testing;

// Builds a request whose name and class are separate from the character's own, with languages
// added to the slots and gold 130, percentile 45, the same figures the expected export is built
// from below.
ExportRequest Request(const std::string& name, int cls) {
    ExportRequest request;
    request.NameText = name;
    request.SelectedClass = cls;
    request.Options.AddLanguages = true;
    request.Figures = Draws(130, 45);
    return request;
}

// The request's name and class replace those of the character passed in, and the prepared page
// must equal, byte for byte, the HTML export of a character carrying them with the same options.
TEST(PrintableSheet, IsTheHtmlExportOfTheCharacterAsNamedAndClassed) {
    const GameSystem rules = BuildBuiltInRules();
    const Character maren = MakeCharacter("ignored", kDwarf, kNone, {18, 9, 14, 10, 11, 8});
    const PrintPreparation prepared = PrepareSheetForPrint(rules, maren, Request("Maren <&>", kFighter), "Print");
    ASSERT_FALSE(prepared.Refusal);
    EXPECT_EQ(prepared.Sheet.Name, "Maren <&>");
    Character exported = maren;
    exported.Name = "Maren <&>";
    exported.ClassIndex = kFighter;
    ExportOptions options;
    options.AddLanguages = true;
    EXPECT_EQ(prepared.Sheet.Html, ExportHTML(rules, exported, Draws(130, 45), options).Value());
    // The name is text on the page, never markup.
    EXPECT_NE(prepared.Sheet.Html.find("<H1>Maren &lt;&amp;&gt;</H1>"), std::string::npos);
}

TEST(PrintableSheet, RefusesAsTheExportDoes) {
    const GameSystem rules = BuildBuiltInRules();
    const Character maren = MakeCharacter("", kDwarf, kNone, {18, 9, 14, 10, 11, 8});
    struct Case {
        std::string name;
        int cls;
        std::string text;
        std::string title;
        bool detailed;
    };
    // A missing name or class gets the "Not enough information" title with no detail and no beep;
    // a name holding a tab or a class index of 40000 fails at layout, takes the caption passed in
    // as its title, and carries a detail and a beep. Every refusal leaves the HTML empty.
    const Case cases[] = {
        {"", kNone, "Choose a name and a class.", "Not enough information", false},
        {"", kFighter, "Choose a name.", "Not enough information", false},
        {"Maren", kNone, "Choose a class.", "Not enough information", false},
        {"Ma\tren", kFighter, "The character sheet cannot be laid out.", "Save as PDF", true},
        {"Maren", 40000, "The character sheet cannot be laid out.", "Save as PDF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.cls));
        const PrintPreparation prepared = PrepareSheetForPrint(rules, maren, Request(c.name, c.cls), "Save as PDF");
        ASSERT_TRUE(prepared.Refusal);
        EXPECT_EQ(prepared.Refusal->Text, c.text);
        EXPECT_EQ(prepared.Refusal->Title, c.title);
        EXPECT_EQ(!prepared.Refusal->Detail.empty(), c.detailed);
        EXPECT_EQ(prepared.Refusal->Beep, c.detailed);
        EXPECT_TRUE(prepared.Sheet.Html.empty());
    }
}

TEST(PrintableSheet, ProposesTheExportFolderAndTheName) {
    struct Case {
        std::string folder;
        std::string name;
        std::string proposed;
    };
    // Folder and name are joined with exactly one slash and the name keeps its spaces; an empty
    // folder yields the bare file name; a name holding a slash, a backslash or a colon yields only
    // the folder with a trailing slash, so no file name is proposed.
    const Case cases[] = {
        {"/home/ann/Documents", "Maren", "/home/ann/Documents/Maren.pdf"},
        {"/home/ann/Documents/", "Maren", "/home/ann/Documents/Maren.pdf"},
        {"/", "  Maren  ", "/  Maren  .pdf"},
        {"/tmp", "a/b", "/tmp/"},
        {"/tmp", "C:Maren", "/tmp/"},
        {"/tmp", "back\\slash", "/tmp/"},
        {"", "Maren", "Maren.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedPdfPath(c.folder, c.name), c.proposed) << c.folder << " + " << c.name;
}

}  // namespace
}  // namespace qel::sheet
