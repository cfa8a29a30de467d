// The new content of a save, written beside the file it is to replace and given a name only when it
// is whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "rules/file_descriptor.h"

namespace qel {

// Where the file system allows it the file has no name at all until ReplaceTarget (O_TMPFILE), so
// a save killed part-way leaves nothing behind. Elsewhere it is a hidden file named after
// kSaveTempPrefix, removed again unless it has been renamed into place. Failures are error numbers
// (errno), 0 meaning none.
class SaveTemporary {
  public:
    explicit SaveTemporary(const std::filesystem::path& folder);
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    // Why the file could not be made; 0 once it is open.
    int OpenFailure() const { return openFailure_; }
    int Descriptor() const { return file_.Get(); }
    // Names the whole file target, replacing what was there; nothing of it is left on failure.
    int ReplaceTarget(const std::filesystem::path& target);

  private:
    bool OpenUnnamed();
    int GiveName();

    std::filesystem::path folder_;
    std::string name_;  // empty while the file has no name
    FileDescriptor file_;
    int openFailure_ = 0;
};

// Writes every byte, retrying short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace qel
