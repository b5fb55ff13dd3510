/*
 * Polls the physical keyboard with a tick that posts itself again while the edit is visible.
 */
#include "engine/services/DesktopKeyboard.h"

#include "engine/input/Input.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

void DesktopKeyboard::Open(const std::string& text, bool multiline) {
    ScriptedKeyboard::Open(text, multiline);
    // Reopening while a tick is pending must not start a second chain, which would enter each
    // typed character twice.
    if (ticking_) return;
    ticking_ = true;
    ServiceQueue::Post([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Tick();
    });
}

void DesktopKeyboard::Tick() {
    if (status() != KeyboardStatus::Visible) {
        ticking_ = false;
        return;
    }
    // Text goes in before Enter is checked, so characters from the same frame still belong to the
    // finished edit.
    if (!Input::TextInput().empty()) Type(Input::TextInput());
    if (Input::GetKeyDown(Key::Enter)) Finish(KeyboardStatus::Done);
    else if (Input::GetKeyDown(Key::Back)) Finish(KeyboardStatus::Canceled);
    ServiceQueue::Post([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Tick();
    });
}

}  // namespace engine
