/*
 * Flips a toggle on a click and switches off the others in its group, which it finds by searching
 * the app's toggles. The toggle's own event comes after its graphic and the rest of the group have
 * been updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/App.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Only clicks are refused here; SetIsOn(false) can still switch the last toggle off.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic = map.Remap(graphic);
    group = map.Remap(group);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group && App::Current()) {
        // The nested Set passes false and so skips this branch, which ends the recursion after one
        // level.
        for (Toggle* t : App::Get().FindObjectsOfType<Toggle>(true))
            if (t != this && t->group.get() == group.get() && t->isOn_) t->Set(false, notify);
    }
    if (notify) onValueChanged.Invoke(on);
}

}  // namespace engine::ui
