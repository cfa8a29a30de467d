/*
 * Wraps the reason from WhyTextCannotBeStored in an Ok message: the label, a space, the reason and
 * a full stop; nothing when there is no reason.
 */
#include "editor/text_boxes.h"

#include "rules/rules_writer.h"

namespace qel::editor {

std::optional<Message> CheckTextBox(const std::string& label, const std::string& text) {
    std::optional<std::string> why = WhyTextCannotBeStored(text);
    if (!why)
        return std::nullopt;
    return Message{label + " " + *why + ".", "Text a rules file cannot hold", MessageButtons::Ok, true, ""};
}

}  // namespace qel::editor
