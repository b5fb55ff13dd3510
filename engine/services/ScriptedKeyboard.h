#pragma once
// A keyboard driven by the test: Type and Finish stand for the player's fingers. The desktop
// uses it with the physical keyboard feeding it (DesktopKeyboard).
#include <string>

#include "engine/services/Keyboard.h"

namespace engine {

class ScriptedKeyboard : public Keyboard {
public:
    void Open(const std::string& text, bool multiline = false) override;
    void Close() override;
    KeyboardStatus status() const override { return status_; }
    const std::string& text() const override { return text_; }

    void Type(const std::string& utf8);
    void Backspace();
    // Done or Canceled, as the player ends the edit.
    void Finish(KeyboardStatus how);

private:
    void Set(KeyboardStatus s);
    KeyboardStatus status_ = KeyboardStatus::Hidden;
    std::string text_;
};

}  // namespace engine
