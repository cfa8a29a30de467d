#include "rules/line_reader.h"

#include <cstring>

#include "rules/code_page.h"
#include "rules/model.h"

namespace qel {
namespace {

// A number is quoted whole up to this many characters; a longer one is cut and marked.
constexpr std::size_t kLongestQuotedNumber = 40;

// The number at the start of a line as it is written there ("  300.5 xyz" gives "300.5"), so that
// a value too large for any field is reported as the file has it, not as the reader capped it; a
// line of a million digits is quoted by its first few.
std::string NumberAsWritten(std::string_view line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return "0";
    std::size_t end = start;
    if (line[end] == '+' || line[end] == '-')
        ++end;
    const auto skipDigits = [&] {
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
    };
    skipDigits();
    if (end < line.size() && line[end] == '.') {
        ++end;
        skipDigits();
    }
    std::string_view number = line.substr(start, end - start);
    if (number.size() > kLongestQuotedNumber)
        return std::string(number.substr(0, kLongestQuotedNumber)) + "... (" + std::to_string(number.size()) +
               " characters)";
    return std::string(number);
}

}  // namespace

std::string LineReader::ReadText(std::string_view what) {
    const std::string_view line = NextLine();
    if (line.size() > static_cast<std::size_t>(kLongestName))
        Fail(std::string(what) + " is " + std::to_string(line.size()) + " characters long, above the limit of " +
             std::to_string(kLongestName));
    return DecodeWindows1252(line);
}

void LineReader::FailAtEnd() const {
    FailOnNextLine("the file ends inside " + section_);
}

void LineReader::FailOutOfRange(std::int64_t value, NumberType type, std::string_view what, int classCount) const {
    const std::string quoted = std::string(what) + " " + NumberAsWritten(lastLine_);
    if (type == NumberType::ClassIndex) {
        if (value < 0)
            Fail(quoted + " is negative");
        Fail(quoted + " is not below the class count " + std::to_string(classCount));
    }
    Fail(quoted + " does not fit " + DescribeRange(type, classCount));
}

void LineReader::Fail(std::string reason) const {
    throw LineReadFailure(Problem{line_, std::move(reason)});
}

void LineReader::FailOnNextLine(std::string reason) const {
    throw LineReadFailure(Problem{line_ + 1, std::move(reason)});
}

std::string_view FirstLineOf(std::string_view bytes) {
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return bytes.substr(0, end);
}

}  // namespace qel
