// A value the sheet library computed, or the reason it could not be computed.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qel::sheet {

template <class T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    static Result Failure(std::string reason) { return Result(std::move(reason), 0); }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const { return *value_; }
    T& Value() { return *value_; }
    // Why there is no value: a sentence fragment such as "the adjusted Int score of 1 has no table row".
    const std::string& Reason() const { return reason_; }

  private:
    Result(std::string reason, int) : reason_(std::move(reason)) {}

    std::optional<T> value_;
    std::string reason_;
};

}  // namespace qel::sheet
