/*
 * Runs history writes on one background thread. Change edits the history under the mutex and marks
 * it due. Run wakes, copies the history, clears the due mark and writes outside the lock. Flush
 * waits until nothing is due and no write is under way. The destructor sets stopping_ and joins,
 * and Run only returns once nothing is due.
 */
#include "generator/history_writer.h"

#include <utility>

namespace qel::generator {

BackgroundHistoryWriter::BackgroundHistoryWriter(const std::filesystem::path& file)
    : BackgroundHistoryWriter([file](const StoredHistory& history) { return WriteHistoryFile(file, history); }) {}

BackgroundHistoryWriter::BackgroundHistoryWriter(WriteStep write)
    : write_(std::move(write)), thread_([this] { Run(); }) {}

BackgroundHistoryWriter::~BackgroundHistoryWriter() {
    {
        std::lock_guard lock(guard_);
        // stopping_ is set under the lock so that Run's wait predicate cannot miss it between its
        // check and its sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundHistoryWriter::Change(StoredHistory& history, const std::function<void(StoredHistory&)>& change) {
    {
        std::lock_guard lock(guard_);
        change(history);
        // Only a pointer is kept, so several changes made before the thread wakes turn into one
        // write of the latest state.
        due_ = &history;
    }
    wake_.notify_one();
}

void BackgroundHistoryWriter::Flush() {
    std::unique_lock lock(guard_);
    // Both conditions are needed: due_ is already null while a taken copy is still being written.
    written_.wait(lock, [this] { return due_ == nullptr && !writing_; });
}

std::optional<Problem> BackgroundHistoryWriter::LastProblem() const {
    std::lock_guard lock(guard_);
    return lastProblem_;
}

// The copy is taken under the lock, so that a change never meets a half-read history; the slow
// part, turning it into text and writing it, runs without the lock.
void BackgroundHistoryWriter::Run() {
    std::unique_lock lock(guard_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ != nullptr || stopping_; });
        // A stop is honoured only when nothing is due, so a pending change is still written before
        // the thread ends.
        if (due_ == nullptr)
            return;
        StoredHistory copy = *due_;
        due_ = nullptr;
        writing_ = true;
        lock.unlock();
        Result<void> written = write_(copy);
        lock.lock();
        writing_ = false;
        // A successful write clears any earlier problem.
        lastProblem_ = written ? std::nullopt : std::optional<Problem>(written.Error());
        written_.notify_all();
    }
}

}  // namespace qel::generator
