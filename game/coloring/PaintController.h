#pragma once
// The painter of the scene: the one brush and its colour. A two-colour swatch makes the colour
// swing between its colours while a stroke runs: a triangle wave that reaches the second colour
// after 2 seconds of painting at speed 0.5 and is back at the first after 4. The swing is worked
// out every second frame with the time of both frames, so frame pairs lose no time.
//
// The palette hands in the colour (white for the eraser) and the brush size.
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/coloring/Brush.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

class PaintManager;
struct PaintConfig;

class PaintController : public engine::SceneSingleton<PaintController> {
public:
    Brush brush;
    bool useSharedSettings = true;
    // The layer painting now, or none.
    engine::Ref<PaintManager> paintingManager;
    float timeCounter = 0;
    float speed = 0.5f;
    bool skipFrame = false;
    GradientColor gradient = GradientColor::White();

    void ApplyConfig(const PaintConfig& config);
    // Brush input on or off (the input controller's switch).
    void SetEnabledPainting(bool enabled);
    void SetColor(const GradientColor& color);

    // One frame of the swing (what Update runs with the frame's time).
    void Swing(float deltaSeconds);
    void Update() override;

private:
    float pendingTime_ = 0;
};

}  // namespace game::coloring
