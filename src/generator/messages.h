// Building the message records the engine hands to the window.
#pragma once

#include <string>
#include <utility>

#include "rules/message.h"

namespace qel::generator {

inline Message MakeMessage(std::string text, std::string title, MessageButtons buttons = MessageButtons::Ok,
                           bool beep = false) {
    Message message;
    message.Text = std::move(text);
    message.Title = std::move(title);
    message.Buttons = buttons;
    message.Beep = beep;
    return message;
}

}  // namespace qel::generator
