// A value, or the reason it could not be had: one type for the readers, the writers, the sheet and
// every file written.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qel {

// What kind of failure a problem is, for a caller that words failures by their kind (Quillorn's
// save message does): information the user must still give, a value the file's format cannot hold,
// or a file the system would not let be written. Most problems are of no particular kind.
enum class ProblemKind { Unspecified, MissingInformation, CannotBuild, CannotWrite };

// Why a value could not be had. Reason is a sentence fragment ("the file ends inside the header",
// "no race is chosen"); Line names the file line it concerns, counted from 1, or is 0 when no line
// is concerned (the file cannot be opened, the rules cannot be written, a sheet cannot be built).
struct Problem {
    int Line = 0;
    std::string Reason;
    ProblemKind Kind = ProblemKind::Unspecified;

    // "line 12: reason", or just the reason when no line is concerned.
    std::string Message() const { return Line > 0 ? "line " + std::to_string(Line) + ": " + Reason : Reason; }
};

template <class T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Problem problem) : problem_(std::move(problem)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    // Why there is no value; empty while there is one.
    const Problem& Error() const { return problem_; }

  private:
    std::optional<T> value_;
    Problem problem_;
};

// Done, or why not: what a write, a save or an install hands back. `return {};` is success.
template <>
class Result<void> {
  public:
    Result() = default;
    Result(Problem problem) : problem_(std::move(problem)), failed_(true) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Why it failed; empty when it did not.
    const Problem& Error() const { return problem_; }

  private:
    Problem problem_;
    bool failed_ = false;
};

}  // namespace qel
