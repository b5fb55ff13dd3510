/*
 * Passes presses, drags and releases on the knob to the wheel's manager unchanged, so grabbing the
 * knob picks a colour just as pressing the wheel does. Without a manager they do nothing.
 */
#include "game/coloring/ColorCircle.h"

#include "engine/ui/RectTransform.h"
#include "game/coloring/ColorCircleManager.h"

namespace game::coloring {

engine::ui::RectTransform* ColorCircle::RectTransform() const { return engine::ui::RectTransform::Of(node()); }

void ColorCircle::OnPointerDown(engine::ui::PointerEventData& e) {
    if (auto* m = manager.get()) m->OnPointerDown(e);
}
// Dragging starts with the first movement.
void ColorCircle::OnInitializePotentialDrag(engine::ui::PointerEventData& e) { e.useDragThreshold = false; }
void ColorCircle::OnDrag(engine::ui::PointerEventData& e) {
    if (auto* m = manager.get()) m->OnDrag(e);
}
void ColorCircle::OnPointerUp(engine::ui::PointerEventData& e) {
    if (auto* m = manager.get()) m->OnPointerUp(e);
}

}  // namespace game::coloring
