/*
 * Passes a finished pointer click to onClick, unless the button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
