// The colours and the bold flag of the main window, and the colour values they are made of.
#pragma once

#include <cstdint>

namespace qel::generator {

// A colour is either a direct colour 0x00BBGGRR or 0x80000000 plus the number of one of the
// platform's standard colours; references stay references until something is drawn.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kSystemColourFlag = 0x80000000u;
inline constexpr ColourValue kButtonFaceColour = 0x8000000Fu;
inline constexpr ColourValue kButtonTextColour = 0x80000012u;

inline constexpr bool IsSystemColour(ColourValue colour) {
    return (colour & kSystemColourFlag) != 0;
}

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Only for direct colours; the windows resolve references to their own palette.
inline constexpr Rgb DirectColourRgb(ColourValue colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

struct DisplaySettings {
    ColourValue BackColour = kButtonFaceColour;
    ColourValue TextColour = kButtonTextColour;
    ColourValue ScoreColour = kButtonTextColour;
    bool BoldLabels = false;

    bool operator==(const DisplaySettings&) const = default;
};

inline constexpr DisplaySettings kDefaultColours{};

}  // namespace qel::generator
