// Colours in words, for a player who hears the Colours dialog rather than sees it: the nearest of a
// few names everyone knows, with the exact value as a web colour ("navy #000080").
#pragma once

#include <string>

#include "generator/display_settings.h"

namespace qel::generator {

class ColoursState;

// The nearest of: black, dark grey, grey, light grey, white, red, dark red, orange, brown, pink,
// yellow, olive, green, dark green, teal, cyan, blue, navy, magenta and purple.
std::string NearestColourName(Rgb colour);

// "#000080": two lowercase hexadecimal digits a channel.
std::string HexColour(Rgb colour);

// "navy #000080".
std::string SpokenColour(Rgb colour);

// What a colour target is called in the dialog: "Background", "Other text", "Ability scores".
std::string TargetName(int target);

// The targets whose colour is the swatch's in the working colours, in the dialog's order
// (background, ability scores, other text), joined by commas; empty when it is no target's.
std::string SwatchRoles(const ColoursState& colours, int swatch);

}  // namespace qel::generator
