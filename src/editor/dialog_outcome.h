// What pressing a dialog's accepting button leads to.
#pragma once

#include <optional>

#include "rules/message.h"
#include "rules/rules_problem.h"

namespace qel::editor {

enum class DialogMode { New, Edit };

enum class AcceptOutcome {
    StayOpen,  // nothing stored and nothing said (an empty name)
    Refused,   // nothing stored; Refusal says why
    Asked,     // nothing stored yet; Question asks whether to keep values the generator refuses
    Stored,    // the rules hold the dialog's values; the dialog closes
};

// Values that would make the generator refuse the rules file because of this race or class: the
// question (Yes accepts anyway, No goes back) and the box to go back to.
struct ProblemQuestion {
    Message Question;
    RulesBox Box;
};

struct AcceptResult {
    AcceptOutcome Outcome = AcceptOutcome::StayOpen;
    std::optional<Message> Refusal;
    std::optional<ProblemQuestion> Question{};
    // The box a refusal is about, which the window returns to; nothing for a refusal of no box.
    std::optional<RulesBox> RefusedBox{};
};

// Whether Accept asks about values the generator refuses, or stores them as they are because the
// user already chose to accept them anyway.
enum class ProblemHandling { Ask, AcceptAnyway };

}  // namespace qel::editor
