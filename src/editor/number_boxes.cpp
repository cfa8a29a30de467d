/*
 * Reads and shows the dialogs' number boxes. FormatSigned and HasLeadingNumber scan the text by
 * hand. CheckNumberBoxes stops at the first box that lacks a required number or does not fit its
 * width, worded by NumberOutOfRange.
 */
#include "editor/number_boxes.h"

#include <cctype>

namespace qel::editor {

namespace {

// Blanks in front of a number: a tab pasted in front of it reads as a blank.
constexpr const char* kBlanks = " \t";

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string TakeDigits(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return std::string(text.substr(start, pos - start));
}

}  // namespace

// The leading number keeps its fraction here (2.5 shows as +2.5); only Accept rounds it.
std::string FormatSigned(std::string_view text) {
    std::size_t pos = text.find_first_not_of(kBlanks);
    if (pos == std::string_view::npos)
        return {};
    bool negative = text[pos] == '-';
    if (text[pos] == '+' || negative)
        ++pos;
    std::string whole = TakeDigits(text, pos);
    std::string fraction;
    if (pos < text.size() && text[pos] == '.')
        fraction = TakeDigits(text, ++pos);
    // A whole part of zeros only is erased entirely, since find_first_not_of gives npos. An
    // all-zero fraction gives npos from find_last_not_of, whose + 1 wraps to 0 and erases it all.
    // So "  -007.50x" shows as "-7.5", while "0.00" shows as nothing.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty() && fraction.empty())
        return {};
    std::string shown = negative ? "-" : "+";
    shown += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        shown += "." + fraction;
    return shown;
}

std::string NameInMessage(const std::string& name, const std::string& kind, int index) {
    std::size_t first = name.find_first_not_of(kBlanks);
    // " vs spell" becomes "vs spell"; an empty name with kind "ability" and index 1 becomes
    // "ability 2".
    if (first == std::string::npos)
        return kind + " " + std::to_string(index + 1);
    return name.substr(first);
}

bool HasLeadingNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(kBlanks);
    if (pos == std::string_view::npos)
        return false;
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    // A point may stand before the first digit, so ".5" and "-.5" count, while "+" and "-x" do
    // not.
    if (pos < text.size() && text[pos] == '.')
        ++pos;
    return pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]));
}

Message NumberOutOfRange(const std::string& label, NumberType width) {
    return Message{label + " must be a number from " + DescribeRange(width) + ".", "Number out of range",
                   MessageButtons::Ok, true, ""};
}

std::optional<Message> CheckNumberBoxes(const std::vector<NumberBox>& boxes) {
    for (const NumberBox& box : boxes) {
        // A box that need not hold a number can still be refused when ReadNumberAs gives no value
        // for its width.
        bool missing = box.NumberRequired && !HasLeadingNumber(box.Text);
        if (missing || !ReadNumberAs(box.Text, box.Width))
            return NumberOutOfRange(box.Label, box.Width);
    }
    return std::nullopt;
}

}  // namespace qel::editor
