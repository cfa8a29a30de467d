// A message box as the engines describe it: the windows only show it and hand back the answer.
#pragma once

#include <string>

namespace qel {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct Message {
    std::string Text;
    std::string Title;
    MessageButtons Buttons = MessageButtons::Ok;
    bool Beep = false;   // the system beep sounds before the box appears
    std::string Detail;  // underlying reason, shown as the box's detailed text; may be empty
    // Captions that replace "Yes" and "No" where the answer is better named ("Accept anyway",
    // "Go back"); empty keeps the standard captions. A renamed No is the default button.
    std::string YesText{};
    std::string NoText{};

    bool operator==(const Message&) const = default;
};

}  // namespace qel
