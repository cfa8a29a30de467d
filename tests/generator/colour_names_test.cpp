#include "generator/colour_names.h"

#include <gtest/gtest.h>

#include "generator/colours_state.h"

namespace qel::generator {
namespace {

// Each fixed swatch is named as the palette's own table names it; its channels are written out
// here from the table's 0x00BBGGRR values.
TEST(ColourNames, TheFixedSwatchesAreCalledByTheirOwnNames) {
    struct Case {
        Rgb colour;
        const char* name;
        const char* hex;
    };
    for (const Case& c : {Case{{255, 255, 255}, "white", "#ffffff"}, Case{{128, 128, 128}, "grey", "#808080"},
                          Case{{255, 0, 0}, "red", "#ff0000"}, Case{{255, 255, 0}, "yellow", "#ffff00"},
                          Case{{0, 255, 0}, "green", "#00ff00"}, Case{{0, 255, 255}, "cyan", "#00ffff"},
                          Case{{0, 0, 255}, "blue", "#0000ff"}, Case{{255, 0, 255}, "magenta", "#ff00ff"},
                          Case{{128, 128, 0}, "olive", "#808000"}, Case{{0, 0, 128}, "navy", "#000080"},
                          Case{{128, 0, 128}, "purple", "#800080"}}) {
        EXPECT_EQ(NearestColourName(c.colour), c.name) << c.hex;
        EXPECT_EQ(HexColour(c.colour), c.hex);
    }
    EXPECT_EQ(SpokenColour({0, 0, 128}), "navy #000080");
}

// A colour from a desktop scheme gets the name nearest to it; the exact value follows it.
TEST(ColourNames, OtherColoursTakeTheNearestName) {
    struct Case {
        Rgb colour;
        const char* name;
    };
    for (const Case& c :
         {Case{{239, 239, 239}, "white"}, Case{{30, 30, 30}, "black"}, Case{{53, 53, 53}, "dark grey"},
          Case{{200, 200, 200}, "light grey"}, Case{{10, 10, 120}, "navy"}, Case{{0, 100, 0}, "dark green"},
          Case{{180, 20, 20}, "dark red"}, Case{{250, 160, 10}, "orange"}, Case{{0, 120, 130}, "teal"}}) {
        EXPECT_EQ(NearestColourName(c.colour), c.name) << HexColour(c.colour);
    }
}

// A swatch says which of the colours being set it is, in the order the dialog lists them.
TEST(ColourNames, ASwatchSaysWhichColoursAreIt) {
    DisplaySettings colours;
    colours.BackColour = 0x00FFFFFF;   // swatch 0
    colours.TextColour = 0x000000FF;   // swatch 4
    colours.ScoreColour = 0x000000FF;  // swatch 4
    const ColoursState state(colours, kDefaultColours, [](const DisplaySettings&) {});
    EXPECT_EQ(SwatchRoles(state, 0), "Background");
    EXPECT_EQ(SwatchRoles(state, 4), "Ability scores, Other text");
    EXPECT_EQ(SwatchRoles(state, 2), "");
    EXPECT_EQ(TargetName(kTextTarget), "Other text");
}

}  // namespace
}  // namespace qel::generator
