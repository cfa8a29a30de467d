/*
 * Turns a colour into words for a spoken dialog. The colour is named by the nearest of twenty
 * named colours under a weighted distance, followed by its hex value. Also names which dialog
 * targets sit on a given swatch of the working colours.
 */
#include "generator/colour_names.h"

#include <array>
#include <cstdio>
#include <limits>

#include "generator/colours_state.h"

namespace qel::generator {
namespace {

struct NamedColour {
    const char* Name;
    Rgb Colour;
};

constexpr std::array<NamedColour, 20> kNames{{
    {"black", {0, 0, 0}},       {"dark grey", {64, 64, 64}},
    {"grey", {128, 128, 128}},  {"light grey", {192, 192, 192}},
    {"white", {255, 255, 255}}, {"red", {255, 0, 0}},
    {"dark red", {128, 0, 0}},  {"orange", {255, 165, 0}},
    {"brown", {139, 69, 19}},   {"pink", {255, 192, 203}},
    {"yellow", {255, 255, 0}},  {"olive", {128, 128, 0}},
    {"green", {0, 255, 0}},     {"dark green", {0, 128, 0}},
    {"teal", {0, 128, 128}},    {"cyan", {0, 255, 255}},
    {"blue", {0, 0, 255}},      {"navy", {0, 0, 128}},
    {"magenta", {255, 0, 255}}, {"purple", {128, 0, 128}},
}};

// Distance weighted by how strongly the eye tells each channel apart, with red and blue weighed
// by how red the two colours are ("redmean"); close enough to what a player calls a colour.
long Distance(Rgb a, Rgb b) {
    // Example: (0,0,100) against navy (0,0,128) leaves only the blue term, (767 × 784) >> 8 =
    // 2348. Against black the blue term is (767 × 10000) >> 8 = 29960, so the colour is named
    // navy.
    const long meanRed = (a.Red + b.Red) / 2;
    const long red = a.Red - b.Red;
    const long green = a.Green - b.Green;
    const long blue = a.Blue - b.Blue;
    return (((512 + meanRed) * red * red) >> 8) + 4 * green * green + (((767 - meanRed) * blue * blue) >> 8);
}

// The dialog's order of the targets, top to bottom.
constexpr std::array<int, 3> kTargetsInOrder{kBackgroundTarget, kScoreTarget, kTextTarget};

}  // namespace

std::string NearestColourName(Rgb colour) {
    const char* nearest = kNames[0].Name;
    long best = std::numeric_limits<long>::max();
    for (const NamedColour& named : kNames) {
        const long distance = Distance(colour, named.Colour);
        // The comparison is strict, so on a tie the earlier entry of kNames keeps the name.
        if (distance < best) {
            best = distance;
            nearest = named.Name;
        }
    }
    return nearest;
}

std::string HexColour(Rgb colour) {
    char text[8];
    // Masking keeps each channel to two digits, so '#', six digits and the terminator fill the
    // buffer exactly. A channel of 256 would print as 00.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red & 0xFF, colour.Green & 0xFF, colour.Blue & 0xFF);
    return text;
}

std::string SpokenColour(Rgb colour) {
    return NearestColourName(colour) + " " + HexColour(colour);
}

std::string TargetName(int target) {
    switch (target) {
        case kBackgroundTarget:
            return "Background";
        case kTextTarget:
            return "Other text";
        case kScoreTarget:
            return "Ability scores";
        default:
            // A number that names no target gives an empty name.
            return {};
    }
}

std::string SwatchRoles(const ColoursState& colours, int swatch) {
    std::string roles;
    // The loop follows kTargetsInOrder, the dialog's order, not the enum's. With background and
    // scores both on swatch 1 the result is "Background, Ability scores".
    for (int target : kTargetsInOrder) {
        if (colours.SwatchIndex(target) != swatch)
            continue;
        roles += (roles.empty() ? "" : ", ") + TargetName(target);
    }
    return roles;
}

}  // namespace qel::generator
