#pragma once
// The colouring UI's canvas scaling by device class: phones match the reference width (the panel
// always spans the screen), tablets match the reference height (the panel keeps its share of the
// screen instead of growing with the width). Follows the screen when it changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasScaler;
}

namespace game::coloring {

class DeviceCanvasScaler : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    float phoneMatch = 0;
    float tabletMatch = 1;

    void Awake() override;
    void Update() override;
    // The match the current screen gets.
    float MatchForScreen() const;
    // Screen pixels per canvas unit, and the canvas size in canvas units, for the current screen.
    float ScaleFactor() const;
    engine::Vec2 CanvasSize() const;

private:
    void Apply();
};

}  // namespace game::coloring
