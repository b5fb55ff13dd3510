/*
 * Keeps the edited text apart from the components that show it. While the field is focused, Update
 * passes the frame's typed text to Type, which edits a copy and commits it through SetText; that
 * clips it, refreshes the display and raises onValueChanged only if the text differs. The focused_
 * flag guards the focus events against being raised twice.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

// Focus and event listeners are left out, so a copy starts unfocused with empty events.
InputField::InputField(const InputField& o)
    : Selectable(o),
      textComponent(o.textComponent),
      placeholder(o.placeholder),
      characterLimit(o.characterLimit),
      multiLine(o.multiLine),
      text_(o.text_) {}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
}

// Counts and cuts whole code points, so a multi-byte character is not split.
std::string InputField::Clip(std::string s) const {
    if (characterLimit <= 0) return s;
    std::u32string cps = Utf8::Decode(s);
    if (cps.size() <= size_t(characterLimit)) return s;
    cps.resize(size_t(characterLimit));
    return Utf8::Encode(cps);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string s) {
    text_ = Clip(std::move(s));
    Show();
}

void InputField::SetText(std::string s) {
    std::string clipped = Clip(std::move(s));
    if (clipped == text_) return;
    text_ = std::move(clipped);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    if (EventSystem::selected() != node()) EventSystem::SetSelected(node());
    // Covers a field still unfocused at this point, such as one that was already the selected
    // node.
    if (!focused_) OnSelect();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes, so a nested call through OnDeselect returns at once.
    focused_ = false;
    if (EventSystem::selected() == node()) EventSystem::SetSelected(nullptr);
    onEndEdit.Invoke(text_);
    onDeselect.Invoke();
}

void InputField::OnPointerClick(PointerEventData& e) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    onSelect.Invoke();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Type(const std::string& utf8) {
    if (!focused_) return;
    std::string next = text_;
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp == 0x08 || cp == 0x7F) {
            Utf8::PopBack(next);
        } else if (cp == U'\n' || cp == U'\r') {
            if (multiLine) {
                Utf8::Append(next, U'\n');
            } else {
                // Enter commits what came before it and drops the rest of this input.
                SetText(next);
                DeactivateInputField();
                return;
            }
        } else if (cp >= 0x20) {
            // Skips only this character; a later backspace in the same input still applies.
            if (characterLimit > 0 && Utf8::Length(next) >= size_t(characterLimit)) continue;
            Utf8::Append(next, cp);
        }
    }
    SetText(next);
}

void InputField::Update() {
    if (!focused_) return;
    if (!Input::TextInput().empty()) Type(Input::TextInput());
    // Type may already have ended the edit, so focus is tested again.
    if (focused_ && !multiLine && Input::GetKeyDown(Key::Enter)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine::ui
