// What pressing a dialog's accepting button leads to.
#pragma once

#include <optional>

#include "rules/message.h"

namespace qel::editor {

enum class DialogMode { New, Edit };

enum class AcceptOutcome {
    StayOpen,  // nothing stored and nothing said (an empty name)
    Refused,   // nothing stored; Refusal says why
    Stored,    // the rules hold the dialog's values; the dialog closes
};

struct AcceptResult {
    AcceptOutcome Outcome = AcceptOutcome::StayOpen;
    std::optional<Message> Refusal;
};

}  // namespace qel::editor
