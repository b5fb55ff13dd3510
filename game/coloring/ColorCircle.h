/*
 * Takes the pointer events that land on the knob and forwards them through the manager reference.
 * It keeps no hue, saturation or drag state: the manager holds those, places the knob through
 * RectTransform() and tints colorImage.
 */
#pragma once
// The colour wheel's knob: presses and drags on it are the wheel's own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class ColorCircleManager;

class ColorCircle : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IInitializePotentialDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IPointerUpHandler {
public:
    // While unset, presses, drags and releases on the knob are dropped.
    engine::Ref<ColorCircleManager> manager;
    engine::Ref<engine::ui::Image> colorImage;

    engine::ui::RectTransform* RectTransform() const;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};

}  // namespace game::coloring
