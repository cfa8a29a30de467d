// Reads a rules file line by line, one value per line, and turns every problem into a Problem
// that names the line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/number_text.h"
#include "rules/result.h"

namespace qel {

// Thrown inside the readers; each reader catches it and hands back a Problem.
class LineReadFailure : public std::runtime_error {
  public:
    explicit LineReadFailure(Problem error) : std::runtime_error(error.Message()), error_(std::move(error)) {}
    const Problem& Error() const { return error_; }

  private:
    Problem error_;
};

// A line ends at a carriage return (a line feed right after it belongs to it) or at a lone line
// feed. Bytes after the last line end form one more line; an empty tail does not.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

    // What is being read, for "the file ends inside ..." messages: "the block of race 2".
    void SetSection(std::string section) { section_ = std::move(section); }

    // The next line's raw bytes. Inline: the readers call it once for every line of a file.
    std::string_view NextLine() {
        if (AtEnd())
            FailAtEnd();
        std::size_t end = pos_;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        std::string_view line = bytes_.substr(pos_, end - pos_);
        lastLine_ = line;
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
            ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
        ++line_;
        return line;
    }
    // The next line as UTF-8 text; what names the text in the refusal of a line longer than
    // kLongestName characters (one byte is one character in a rules file).
    std::string ReadText(std::string_view what);
    // The next line as a number of the given type; what names the value in messages.
    std::int64_t ReadNumber(NumberType type, std::string_view what, int classCount = 0) {
        std::int64_t value = qel::ReadNumber(NextLine());
        if (!FitsNumberType(value, type, classCount))
            FailOutOfRange(value, type, what, classCount);
        return value;
    }
    std::int16_t ReadInt16(std::string_view what) {
        return static_cast<std::int16_t>(ReadNumber(NumberType::Int16, what));
    }
    std::uint8_t ReadByte(std::string_view what) {
        return static_cast<std::uint8_t>(ReadNumber(NumberType::Byte, what));
    }

    // The number of the line read last (1-based).
    int LineNumber() const { return line_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    [[noreturn]] void Fail(std::string reason) const;
    [[noreturn]] void FailOnNextLine(std::string reason) const;

  private:
    // The rare endings of the two inline readers above, kept out of line.
    [[noreturn]] void FailAtEnd() const;
    [[noreturn]] void FailOutOfRange(std::int64_t value, NumberType type, std::string_view what, int classCount) const;

    std::string_view bytes_;
    std::string_view lastLine_;  // for messages that quote a number as the file writes it
    std::size_t pos_ = 0;
    int line_ = 0;
    std::string section_ = "the header";
};

// The first line of a file as raw bytes (without its line end), or nothing if the file is empty.
std::string_view FirstLineOf(std::string_view bytes);

}  // namespace qel
