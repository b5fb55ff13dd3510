#pragma once
// A hold button of the preview rig: OnDown when a pointer goes down on it, OnUp when it comes up.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game::prep {

class PreprocessingPreviewButton : public engine::Component,
                                   public engine::ui::IPointerDownHandler,
                                   public engine::ui::IPointerUpHandler {
public:
    engine::Event<> OnDown;
    engine::Event<> OnUp;

    void OnPointerDown(engine::ui::PointerEventData&) override { OnDown.Invoke(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnUp.Invoke(); }
};

}  // namespace game::prep
