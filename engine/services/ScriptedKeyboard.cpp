/*
 * Models a keyboard as a status and a text buffer: Open fills the buffer, Type and Backspace edit
 * it only while the keyboard is visible, and Close or Finish ends the edit. The text stays
 * readable until the next Open.
 */
#include "engine/services/ScriptedKeyboard.h"

namespace engine {

const char* KeyboardStatusName(KeyboardStatus status) {
    switch (status) {
        case KeyboardStatus::Hidden: return "Hidden";
        case KeyboardStatus::Visible: return "Visible";
        case KeyboardStatus::Done: return "Done";
        case KeyboardStatus::Canceled: return "Canceled";
        case KeyboardStatus::LostFocus: return "LostFocus";
    }
    return "Hidden";
}

void ScriptedKeyboard::Set(KeyboardStatus s) {
    // Opening an already visible keyboard replaces the text without raising an event.
    if (status_ == s) return;
    status_ = s;
    onStatusChanged.Invoke(s);
}

void ScriptedKeyboard::Open(const std::string& text, bool) {
    text_ = text;
    Set(KeyboardStatus::Visible);
}

void ScriptedKeyboard::Close() {
    // A Done or Canceled edit keeps that status when closed afterwards.
    if (status_ == KeyboardStatus::Visible) Set(KeyboardStatus::LostFocus);
}

void ScriptedKeyboard::Type(const std::string& utf8) {
    if (status_ == KeyboardStatus::Visible) text_ += utf8;
}

void ScriptedKeyboard::Backspace() {
    if (status_ != KeyboardStatus::Visible || text_.empty()) return;
    // For "aé", bytes 61 C3 A9, i starts at 2, steps back over A9 to 1, and the erase leaves "a".
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;  // whole UTF-8 character
    text_.erase(i);
}

void ScriptedKeyboard::Finish(KeyboardStatus how) {
    if (status_ == KeyboardStatus::Visible) Set(how);
}

}  // namespace engine
