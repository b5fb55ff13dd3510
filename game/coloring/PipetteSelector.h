#pragma once
// The picker's loupe. Switched on, it freezes the composited screen at the end of the frame (the
// loupe is not shown yet, so it is not in the picture) and waits mid-picture. While a press that
// began off the interface is held it sits offsetTap pixels above the finger and shows the frozen
// pixel under the finger; on release it hands that colour to the pipette manager and the palette
// goes back to its last colouring tool. A press that begins on the interface picks nothing and
// switches the picker off.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ScreenCapture.h"
#include "game/coloring/GradientColor.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class ColoringPalette;
class PipetteManager;

class PipetteSelector : public engine::Component {
public:
    engine::Ref<PipetteManager> pipetteManager;
    engine::Ref<ColoringPalette> palette;
    // Its material has "_ColorFrom" and "_ColorTo".
    engine::Ref<engine::ui::Image> selectorImage;
    // Screen pixels from the bottom: the picture's area between the panel and the top inset.
    std::function<float()> topScreenBound;
    std::function<float()> botScreenBound;
    float offsetTap = 50;
    GradientColor curPipetteColor = GradientColor::White();
    bool isTapOverUI = false;

    void SetActiveState(bool state);
    void TakeScreenshotAndActivateSelector();
    bool CheckTapOverUI(int fingerId) const;
    // Screen pixels, bottom-left origin.
    void MoveSelector(float x, float y);
    void SetPixelColorByTapPosition(float x, float y);
    void ResetColor();
    void ResetPosition();

    bool HasScreenshot() const { return screenshotTex_ != nullptr; }
    // The frozen screen's pixel for a screen position, clamped to it.
    static engine::Vec2 PixelOf(float x, float y, int screenW, int screenH, int texW, int texH);
    // For tests: a frozen screen put in place of a capture.
    void SetScreenshot(engine::ScreenCapture capture);

    void Awake() override;
    void Update() override;

private:
    engine::Routine Capture();
    std::unique_ptr<engine::ScreenCapture> screenshotTex_;
    engine::Ref<engine::ui::RectTransform> _rect;
};

}  // namespace game::coloring
