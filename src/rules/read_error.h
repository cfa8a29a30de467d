// Why a rules file (or another text file of the suite) could not be used.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qel {

struct ReadError {
    int Line = 0;  // 1-based; 0 when the problem is not on one line (the file cannot be opened)
    std::string Reason;

    // "line 12: reason", or just the reason when no line is concerned.
    std::string Message() const { return Line > 0 ? "line " + std::to_string(Line) + ": " + Reason : Reason; }
};

// A value read from a file, or the reason it could not be read.
template <class T>
class ReadResult {
  public:
    ReadResult(T value) : value_(std::move(value)) {}
    ReadResult(ReadError error) : error_(std::move(error)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    const ReadError& Error() const { return error_; }

  private:
    std::optional<T> value_;
    ReadError error_;
};

}  // namespace qel
