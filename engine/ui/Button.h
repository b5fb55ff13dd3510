#pragma once
// A selectable that raises onClick when a press ends on it without a drag.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    VELMO_CLONEABLE(Button)
    Button() = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks as a tap would (not when not interactable).
    void Click();
};

}  // namespace engine::ui
