/*
 * Picks one of three tints from the interactable state and the pressed flag and applies it to a
 * graphic. The handlers refresh the tint at once, and LateUpdate repeats the check so that a
 * change in a canvas group above, which calls nothing here, still shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

Selectable::Selectable() {
    const auto& s = UiSettings::Get();
    normalColor = Color::FromVec4(s.normalTint);
    pressedColor = Color::FromVec4(s.pressedTint);
    disabledColor = Color::FromVec4(s.disabledTint);
}

bool Selectable::IsInteractable() const {
    return interactable_ && node() && CanvasGroup::InteractableAt(node());
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::UpdateTint() {
    if (!tintTransition) return;
    Graphic* g = Target();
    if (!g) return;
    Color c = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
    // This runs on every LateUpdate, so the graphic is touched only when the colour differs.
    if (g->tint() != c) g->SetTint(c);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Cleared without asking IsInteractable, so a control switched off during a press does not
    // stay pressed.
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

}  // namespace engine::ui
