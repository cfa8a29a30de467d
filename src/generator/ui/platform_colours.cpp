/*
 * Turns a stored colour value into a QColor: a value marked as a system colour uses its low byte
 * as a standard colour index and reads the matching role from the palette passed in, and any other
 * value is split into red, green and blue.
 */
#include "generator/ui/platform_colours.h"

namespace qel::tolvenar {
namespace {

QPalette::ColorRole StandardColourRole(unsigned index) {
    switch (index) {
        case 5:  // window background
            return QPalette::Base;
        case 8:  // window text
            return QPalette::Text;
        case 13:  // highlight
            return QPalette::Highlight;
        case 14:  // highlighted text
            return QPalette::HighlightedText;
        case 15:  // button face
            return QPalette::Button;
        case 18:  // button text
            return QPalette::ButtonText;
        // An index not listed here falls back to the window background role.
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor ResolveColour(generator::ColourValue value, const QPalette& palette) {
    if (generator::IsSystemColour(value))
        return palette.color(StandardColourRole(value & 0xFFu));
    generator::Rgb rgb = generator::DirectColourRgb(value);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

}  // namespace qel::tolvenar
