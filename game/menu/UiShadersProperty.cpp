/*
 * Awake takes the material's current value as the starting point, and LateUpdate writes to the
 * material only when the animated value differs from the last one recorded.
 */
#include "game/menu/UiShadersProperty.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace game::menu {

void UiShadersProperty::Awake() {
    auto* img = GetComponent<engine::ui::Image>();
    if (img && img->material()) __myCustomFloatActualValue = img->material()->GetFloat(kProperty);
    _myCustomFloat = __myCustomFloatActualValue;
}

void UiShadersProperty::LateUpdate() {
    if (_myCustomFloat == __myCustomFloatActualValue) return;
    auto* img = GetComponent<engine::ui::Image>();
    if (!img || !img->material()) return;
    // Recorded only once a material is found, so a change made without one is tried again next
    // frame.
    __myCustomFloatActualValue = _myCustomFloat;
    img->material()->SetFloat(kProperty, _myCustomFloat);
}

}  // namespace game::menu
