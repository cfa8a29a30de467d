#include "rules/chance_text.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace qel {
namespace {

// "770000000" -> "770,000,000"; only whole numbers reach here.
std::string WithThousandsSeparators(const std::string& digits) {
    std::string out;
    const std::size_t length = digits.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string TwoSignificantDigits(double value) {
    if (!(value > 0.0) || !std::isfinite(value))
        return "0";
    // Round first, then count the digits again: 99.6 rounds to 100, which needs no decimals.
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 1.0);
    const double rounded = std::round(value / scale) * scale;
    const int leadingExponent = static_cast<int>(std::floor(std::log10(rounded)));
    const int decimals = std::max(0, 1 - leadingExponent);
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << rounded;
    return text.str();
}

std::string FormatChance(double probability) {
    if (!(probability > 0.0))
        return "never (0 %)";
    // Only a certain outcome: a chance that merely rounds to 100 % still reads "1 in 1.0 rolls".
    if (probability >= 1.0)
        return "every roll (100 %)";
    std::string rolls = TwoSignificantDigits(1.0 / probability);
    if (rolls.find('.') == std::string::npos)
        rolls = WithThousandsSeparators(rolls);
    return "1 in " + rolls + " rolls (" + TwoSignificantDigits(probability * 100.0) + " %)";
}

}  // namespace qel
