// The dialogs' name boxes: text a rules file cannot hold (a character outside its code page, a
// line break) is refused when the box is accepted, not only later when Save writes the file.
#pragma once

#include <optional>
#include <string>

#include "rules/message.h"

namespace qel::editor {

// The refusal of a box whose text a rules file cannot hold, naming the box by label ("The race
// name"); nothing when the file can hold it.
std::optional<Message> CheckTextBox(const std::string& label, const std::string& text);

}  // namespace qel::editor
