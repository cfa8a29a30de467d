#include "rules/line_reader.h"

#include <cstring>

#include "rules/code_page.h"

namespace qel {
namespace {

// The number at the start of a line as it is written there ("  300.5 xyz" gives "300.5"), so that
// a value too large for any field is reported as the file has it, not as the reader capped it.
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
    return std::string(line.substr(start, end - start));
}

}  // namespace

std::string LineReader::ReadText() {
    return DecodeWindows1252(NextLine());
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
