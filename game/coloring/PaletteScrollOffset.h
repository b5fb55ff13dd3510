#pragma once
// Follows the banner's bottom offset with the palette's scroll rectangle: its upper offset becomes
// the remembered one raised by the offset (larger on tablets) and the bottom safe inset, in canvas
// units. Runs on the first frame and at every offset change while enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class PaletteScrollOffset : public engine::Component {
public:
    static constexpr float kTabletFactor = 1.3f;

    engine::Ref<engine::ui::Canvas> canvas;

    static engine::Vec2 OffsetMaxFor(engine::Vec2 remembered, float offset, bool tablet, float safeAreaY,
                                     float scaleFactor);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(float offset);

private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Vec2 _offsetMax;
    engine::EventHandlerId handler_ = 0;
    bool subscribed_ = false;
};

}  // namespace game::coloring
