#include "rules/line_reader.h"

#include <cstring>

#include "rules/code_page.h"

namespace qel {

std::string LineReader::ReadText() {
    return DecodeWindows1252(NextLine());
}

void LineReader::FailAtEnd() const {
    FailOnNextLine("the file ends inside " + section_);
}

void LineReader::FailOutOfRange(std::int64_t value, NumberType type, std::string_view what, int classCount) const {
    if (type == NumberType::ClassIndex) {
        if (value < 0)
            Fail(std::string(what) + " " + std::to_string(value) + " is negative");
        Fail(std::string(what) + " " + std::to_string(value) + " is not below the class count " +
             std::to_string(classCount));
    }
    Fail(std::string(what) + " " + std::to_string(value) + " does not fit " + DescribeRange(type, classCount));
}

void LineReader::Fail(std::string reason) const {
    throw LineReadFailure(ReadError{line_, std::move(reason)});
}

void LineReader::FailOnNextLine(std::string reason) const {
    throw LineReadFailure(ReadError{line_ + 1, std::move(reason)});
}

std::string_view FirstLineOf(std::string_view bytes) {
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return bytes.substr(0, end);
}

}  // namespace qel
