// Standard output for qel, written straight to a file descriptor so that a failed write keeps the
// system's reason (a full disk, a pipe whose reader has gone) until the command ends and reports it.
#pragma once

#include <array>
#include <streambuf>
#include <string>

#include "rules/result.h"

namespace qel::cli {

class DescriptorBuffer final : public std::streambuf {
  public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // Success while every byte was written; otherwise the system's reason of the first failure.
    // Once a write fails, the rest of the output is dropped.
    Result<void> Written() const;

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool WritePending();

    int descriptor_;
    std::array<char, 65536> buffer_{};
    std::string failure_;
};

}  // namespace qel::cli
