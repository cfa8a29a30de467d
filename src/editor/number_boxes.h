// The dialogs' number boxes: the signed form of the thief-skill adjustments, and reading a box
// into a field of a given width, refusing a value the field cannot hold instead of wrapping it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/message.h"
#include "rules/number_text.h"

namespace qel::editor {

// The text shown for a thief-skill adjustment: "+5", "-3", and the empty text for 0 or for a
// text without a leading number.
std::string FormatSigned(std::string_view text);

// How a refusal names an ability, saving throw or thief skill: by its name as the window labels
// it, without leading blanks (saving-throw names conventionally start with one: " vs spell");
// a name that is empty or blank is named by kind and position counted from 1: "ability 2".
std::string NameInMessage(const std::string& name, const std::string& kind, int index);

// Whether the text starts (after blanks and a sign) with a digit. A tab counts as a blank, as
// everywhere numbers are read.
bool HasLeadingNumber(std::string_view text);

// One number box as Accept reads it: the words that name it in a refusal, its text, the width of
// the field it fills, and whether a text without a number is refused rather than read as 0.
struct NumberBox {
    std::string Label;
    std::string Text;
    NumberType Width = NumberType::Int16;
    bool NumberRequired = false;
};

// The refusal for the first box that does not fit its field, naming the box.
std::optional<Message> CheckNumberBoxes(const std::vector<NumberBox>& boxes);

// The refusal of one out-of-range value (used where the value was read before Accept).
Message NumberOutOfRange(const std::string& label, NumberType width);

// The box's leading number; call only after CheckNumberBoxes accepted it.
template <class Field>
Field ReadBox(std::string_view text) {
    return static_cast<Field>(ReadNumber(text));
}

}  // namespace qel::editor
