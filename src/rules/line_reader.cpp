#include "rules/line_reader.h"

#include <cstring>

#include "rules/code_page.h"

namespace qel {

std::string_view LineReader::NextLine() {
    if (AtEnd())
        FailOnNextLine("the file ends inside " + section_);
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
    ++line_;
    return line;
}

std::string LineReader::ReadText() {
    return DecodeWindows1252(NextLine());
}

std::int64_t LineReader::ReadNumber(NumberType type, std::string_view what, int classCount) {
    std::int64_t value = qel::ReadNumber(NextLine());
    if (FitsNumberType(value, type, classCount))
        return value;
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
