#pragma once
// Single- or multi-line text entry. A click focuses it; while focused it takes the frame's typed
// text (a backspace character removes the last letter; Enter ends a single-line edit). The on-screen
// keyboard events are raised by the device layer; a desktop never raises them by itself.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    VELMO_CLONEABLE(InputField)
    InputField() = default;
    InputField(const InputField& o);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // code points; 0 is no limit
    bool multiLine = false;

    const std::string& text() const { return text_; }
    void SetText(std::string s);
    void SetTextWithoutNotify(std::string s);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<> onSelect;
    Event<> onDeselect;

    // On-screen keyboard: height in screen pixels when shown.
    static inline Event<float> onKeyboardShown;
    static inline Event<> onKeyboardHidden;
    static void RaiseKeyboardShown(float height) { onKeyboardShown.Invoke(height); }
    static void RaiseKeyboardHidden() { onKeyboardHidden.Invoke(); }

    // Feeds typed text as if it came from the keyboard.
    void Type(const std::string& utf8);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Show();
    std::string Clip(std::string s) const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
