// Undo and redo of changes to the rules being edited. Each step keeps the whole rules set as it
// stood, rather than a description of the change: a rules set is small, and a snapshot cannot be
// undone wrongly whatever the change touched (a removed class renumbers every race's list).
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "rules/editor_model.h"

namespace qel::editor {

// How many changes can be undone; older ones are forgotten.
inline constexpr std::size_t kUndoSteps = 100;

// Typing into the name box changes the rules with every key; those keys make one step until
// something else happens, as in a text editor.
enum class ChangeKind { Command, NameTyping };

class EditHistory {
  public:
    // Forgets every step: the rules were just started or read from a file, and count as saved.
    void Restart(const EditorRules& rules);

    // The rules were just written to their file: the modified mark is measured from them. Rules
    // not recorded yet are recorded first.
    void MarkSaved(const EditorRules& rules);

    // Takes rules as the outcome of one change. Nothing happens when they equal what was recorded
    // last; otherwise the state before becomes a step to undo, and nothing is left to redo.
    void Record(const EditorRules& rules, ChangeKind kind);

    // Typing into the name box ended (the box lost focus): the next key starts a new step.
    void EndTyping() { typing_ = false; }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // The rules before the last change (CanUndo must hold); that change can then be redone.
    const EditorRules& Undo();
    // The rules after the last undone change (CanRedo must hold).
    const EditorRules& Redo();

    bool IsSaved(const EditorRules& rules) const { return rules == saved_; }

  private:
    std::deque<EditorRules> undo_;
    std::vector<EditorRules> redo_;
    EditorRules recorded_;
    EditorRules saved_;
    bool typing_ = false;
};

}  // namespace qel::editor
