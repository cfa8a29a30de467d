// Reading numbers from text and writing them back, the same way everywhere in the suite:
// rules-file lines, settings lines and text boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// Blanks are skipped; then an optional sign, digits with an optional decimal point and fraction.
// Reading stops at the first other character; text without digits reads as 0. A fraction is
// rounded to the nearest whole number, a half to the even neighbour. Values too large for any
// field saturate, so that they still fail every range check.
std::int64_t ReadNumber(std::string_view text);

// The kinds of field a number is read into.
enum class NumberType { Byte, Int16, Flag, ClassIndex };

// Whether value fits the type; a class index must lie in 0..classCount-1.
bool FitsNumberType(std::int64_t value, NumberType type, int classCount = 0);

// "0 to 255", "-32768 to 32767", ... for messages.
std::string DescribeRange(NumberType type, int classCount = 0);

// ReadNumber followed by the range check; empty when the value does not fit.
std::optional<std::int64_t> ReadNumberAs(std::string_view text, NumberType type, int classCount = 0);

// " 40", " 0", "-5": a blank in front of values of 0 or more.
std::string FormatSignPadded(std::int64_t value);
// "40", "0", "-5".
std::string FormatPlain(std::int64_t value);

}  // namespace qel
