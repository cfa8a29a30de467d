/*
 * recorded_ holds the last rules taken in, and undo_ and redo_ hold whole snapshots on either side
 * of it. saved_ is used only by IsSaved.
 */
#include "editor/edit_history.h"

#include <utility>

namespace qel::editor {

void EditHistory::Restart(const EditorRules& rules) {
    undo_.clear();
    redo_.clear();
    recorded_ = rules;
    saved_ = rules;
    typing_ = false;
}

void EditHistory::MarkSaved(const EditorRules& rules) {
    // Rules saved before their change was recorded still become a step of their own.
    Record(rules, ChangeKind::Command);
    saved_ = rules;
    typing_ = false;
}

void EditHistory::Record(const EditorRules& rules, ChangeKind kind) {
    if (rules == recorded_)
        return;
    // A NameTyping change right after another joins its step: only recorded_ moves, so Undo goes
    // back to before the first key.
    const bool continuesTyping = kind == ChangeKind::NameTyping && typing_;
    if (!continuesTyping) {
        undo_.push_back(std::move(recorded_));
        // Beyond kUndoSteps, the oldest snapshot is dropped from the front.
        if (undo_.size() > kUndoSteps)
            undo_.pop_front();
    }
    redo_.clear();
    recorded_ = rules;
    typing_ = kind == ChangeKind::NameTyping;
}

const EditorRules& EditHistory::Undo() {
    redo_.push_back(std::move(recorded_));
    recorded_ = std::move(undo_.back());
    undo_.pop_back();
    typing_ = false;
    return recorded_;
}

const EditorRules& EditHistory::Redo() {
    undo_.push_back(std::move(recorded_));
    recorded_ = std::move(redo_.back());
    redo_.pop_back();
    typing_ = false;
    return recorded_;
}

}  // namespace qel::editor
