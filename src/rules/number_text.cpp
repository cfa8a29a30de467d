/*
 * Holds the general number reader behind the inline ReadNumber, the wording of ranges, a checked
 * read and the two formats used to write numbers back. ReadAnyNumber gathers the whole digits and
 * uses only the first fraction digit, and whether any non-zero digit follows it, to decide the
 * rounding. It caps the magnitude at kSaturation so that out-of-range values still fail
 * FitsNumberType.
 */
#include "rules/number_text.h"

#include <cstdlib>

namespace qel {
namespace {

constexpr std::int64_t kSaturation = 1'000'000'000'000LL;  // far beyond every field's range

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::int64_t number_text_detail::ReadAnyNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    std::int64_t whole = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Digits stop being added once whole reaches kSaturation, so a line of many digits cannot
        // overflow; the remaining digits are still skipped.
        if (whole < kSaturation)
            whole = whole * 10 + (text[pos] - '0');
        ++pos;
    }

    // The fraction only matters for rounding: is it below, at or above one half?
    int versusHalf = -1;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        std::string_view fraction = text.substr(start, pos - start);
        if (!fraction.empty()) {
            if (fraction[0] > '5') {
                versusHalf = 1;
            } else if (fraction[0] == '5') {
                // A 5 followed only by zeros is exactly one half, and anything else after it is
                // above. For example, "2.5" gives 2, "3.5" gives 4 and "2.51" gives 3.
                versusHalf = fraction.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1;
            }
        }
    }
    // Rounding works on the magnitude before the sign is applied, so "-2.5" gives -2 and "-3.5"
    // gives -4.
    if (versusHalf > 0 || (versusHalf == 0 && whole % 2 == 1))
        ++whole;
    // The last digit added before saturation can overshoot the cap by up to tenfold, and rounding
    // can add one more; the clamp brings both back.
    if (whole > kSaturation)
        whole = kSaturation;
    return negative ? -whole : whole;
}

std::string DescribeRange(NumberType type, int classCount) {
    switch (type) {
        case NumberType::Byte:
            return "0 to 255";
        case NumberType::Int16:
            return "-32768 to 32767";
        case NumberType::Flag:
            return "any number";
        case NumberType::ClassIndex:
            // With no classes no index fits, since FitsNumberType needs 0 <= value < 0.
            return classCount > 0 ? "0 to " + std::to_string(classCount - 1) : "nothing (there are no classes)";
    }
    return {};
}

std::optional<std::int64_t> ReadNumberAs(std::string_view text, NumberType type, int classCount) {
    std::int64_t value = ReadNumber(text);
    if (!FitsNumberType(value, type, classCount))
        return std::nullopt;
    return value;
}

std::string FormatSignPadded(std::int64_t value) {
    // Built in place: prepending to a temporary trips a false -Wrestrict of GCC 12 at -O3.
    std::string text = std::to_string(value);
    if (value >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

std::string FormatPlain(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace qel
