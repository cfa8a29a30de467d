// Writing the roll history out as the player rolls, without making a roll wait for the disk.
// The session changes its history only through Change(), which runs the change at a moment the
// writer is not reading the history; the writer then writes the whole history out when it can.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "generator/history_store.h"
#include "rules/result.h"

namespace qel::generator {

class HistoryWriter {
  public:
    virtual ~HistoryWriter() = default;
    // Runs the change on the history (on the session's thread) and has the result written out. The
    // history must outlive the writer and change only through here.
    virtual void Change(StoredHistory& history, const std::function<void(StoredHistory&)>& change) = 0;
    // Returns once everything changed so far is written (or has failed to be).
    virtual void Flush() = 0;
};

// Writes on a thread of its own: a change only marks the history as due, so a roll costs a lock
// and a notification. Changes made while a write is under way are coalesced into the next write,
// which starts as soon as the last one ends; a crash therefore loses at most what changed during
// one write. Flushed when destroyed.
class BackgroundHistoryWriter final : public HistoryWriter {
  public:
    using WriteStep = std::function<Result<void>(const StoredHistory&)>;
    // Writes the history file at this path (the folder made if need be).
    explicit BackgroundHistoryWriter(const std::filesystem::path& file);
    // Hands each history due to the given step, on the writer's thread.
    explicit BackgroundHistoryWriter(WriteStep write);
    ~BackgroundHistoryWriter() override;
    BackgroundHistoryWriter(const BackgroundHistoryWriter&) = delete;
    BackgroundHistoryWriter& operator=(const BackgroundHistoryWriter&) = delete;

    void Change(StoredHistory& history, const std::function<void(StoredHistory&)>& change) override;
    void Flush() override;
    // Why the last write failed, if it did (a full disk, a folder that cannot be made); the next
    // change tries again.
    std::optional<Problem> LastProblem() const;

  private:
    void Run();

    const WriteStep write_;
    mutable std::mutex guard_;
    std::condition_variable wake_;
    std::condition_variable written_;
    const StoredHistory* due_ = nullptr;  // the history to write next, or nothing
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Problem> lastProblem_;
    std::thread thread_;  // last: started once everything it reads is ready
};

}  // namespace qel::generator
