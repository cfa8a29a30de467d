// Number reading: any text reads to a bounded number, the written forms read back to the same
// number, and the typed reading agrees with the range check.
#include "fuzz_check.h"
#include "rules/number_text.h"

namespace {

using qel::NumberType;
using qel::fuzz::Require;

constexpr std::int64_t kBound = 1'000'000'000'000LL;  // no reading lies beyond the saturation value

void CheckTypedReading(std::string_view text, std::int64_t value, NumberType type, int classCount) {
    std::optional<std::int64_t> typed = qel::ReadNumberAs(text, type, classCount);
    Require(typed.has_value() == qel::FitsNumberType(value, type, classCount), "ReadNumberAs agrees with the range");
    Require(!typed || *typed == value, "ReadNumberAs gives the value ReadNumber gives");
    Require(!qel::DescribeRange(type, classCount).empty(), "every range has a description");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qel::fuzz::AsText(data, size);
    const std::int64_t value = qel::ReadNumber(text);
    Require(value >= -kBound && value <= kBound, "readings saturate");
    Require(qel::ReadNumber(" \t" + std::string(text)) == value, "leading blanks are skipped");
    Require(qel::ReadNumber(qel::FormatPlain(value)) == value, "the plain form reads back");
    Require(qel::ReadNumber(qel::FormatSignPadded(value)) == value, "the sign-padded form reads back");
    Require(qel::ReadNumber(qel::FormatSignPadded(value) + " ") == value, "the padded form with a blank reads back");

    // The class count comes from the first byte so that both empty and full class lists are tried.
    const int classCount = size > 0 ? data[0] : 0;
    for (NumberType type : {NumberType::Byte, NumberType::Int16, NumberType::Flag, NumberType::ClassIndex})
        CheckTypedReading(text, value, type, classCount);
    return 0;
}
