// Reading numbers from text and writing them back, the same way everywhere in the suite:
// rules-file lines, settings lines and text boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

namespace number_text_detail {
std::int64_t ReadAnyNumber(std::string_view text);
}

// Blanks are skipped; then an optional sign, digits with an optional decimal point and fraction.
// Reading stops at the first other character; text without digits reads as 0. A fraction is
// rounded to the nearest whole number, a half to the even neighbour. Values too large for any
// field saturate, so that they still fail every range check.
//
// A rules file holds tens of thousands of numbers, nearly all of the form the suite writes: a blank
// or a minus sign, a few digits, perhaps one blank after. Those are read here, inline; any other
// text takes the general way, which gives the same value for these forms too.
inline std::int64_t ReadNumber(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const std::size_t first = pos;
    std::int64_t value = 0;
    while (pos < text.size() && pos - first < 9 && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    const bool plainForm = pos > first && (pos == text.size() || (pos + 1 == text.size() && text[pos] == ' '));
    if (plainForm)
        return negative ? -value : value;
    return number_text_detail::ReadAnyNumber(text);
}

// The kinds of field a number is read into.
enum class NumberType { Byte, Int16, Flag, ClassIndex };

// Whether value fits the type; a class index must lie in 0..classCount-1.
inline bool FitsNumberType(std::int64_t value, NumberType type, int classCount = 0) {
    switch (type) {
        case NumberType::Byte:
            return value >= 0 && value <= 255;
        case NumberType::Int16:
            return value >= -32768 && value <= 32767;
        case NumberType::Flag:
            return true;
        case NumberType::ClassIndex:
            return value >= 0 && value < classCount;
    }
    return false;
}

// "0 to 255", "-32768 to 32767", ... for messages.
std::string DescribeRange(NumberType type, int classCount = 0);

// ReadNumber followed by the range check; empty when the value does not fit.
std::optional<std::int64_t> ReadNumberAs(std::string_view text, NumberType type, int classCount = 0);

// " 40", " 0", "-5": a blank in front of values of 0 or more.
std::string FormatSignPadded(std::int64_t value);
// "40", "0", "-5".
std::string FormatPlain(std::int64_t value);

}  // namespace qel
