#pragma once
// The on-screen keyboard: opened for a text field, typed into, then done or cancelled.
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class KeyboardStatus { Hidden, Visible, Done, Canceled, LostFocus };
const char* KeyboardStatusName(KeyboardStatus status);

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void Open(const std::string& text, bool multiline = false) = 0;
    virtual void Close() = 0;
    virtual KeyboardStatus status() const = 0;
    virtual const std::string& text() const = 0;
    Event<KeyboardStatus> onStatusChanged;
};

}  // namespace engine
