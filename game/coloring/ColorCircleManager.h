#pragma once
// The colour wheel of the colour selector: the pointer's angle about the wheel's centre is the
// hue, its distance the saturation, and the value slider the value. The knob (ColorCircle) shows
// the hue and saturation at full value, the final-colour image the composed colour, and both
// sliders are tinted with the pure hue.
//
// The wheel's picture is drawn by WheelPicture from the same WheelColor the pointer reads, so the
// colour under the knob is the picture's pixel there. The centre is taken from the wheel's
// rectangle at every press and every SetColor, so a resized or moved window reads right.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Color32.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class ColorCircle;
class ColorSlider;
class DeviceCanvasScaler;

class ColorCircleManager : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IInitializePotentialDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IPointerUpHandler {
public:
    // Hue angle (degrees, 0 at +x, counter-clockwise), saturation, and the knob's place relative
    // to the wheel's centre (canvas units).
    struct WheelPoint {
        float angle = 0;
        float saturation = 0;
        engine::Vec2 knob;
    };

    engine::Ref<DeviceCanvasScaler> canvasScaler;
    engine::Ref<ColorCircle> circle;
    engine::Ref<engine::ui::Image> finalColor;
    engine::Ref<ColorSlider> saturationSlider;
    engine::Ref<ColorSlider> valueSlider;
    // The wheel's rectangle; this node's when unset.
    engine::Ref<engine::ui::RectTransform> _rectTransform;

    // d: pointer minus wheel centre (screen px); wheelWidth and canvasSize in canvas units.
    static WheelPoint PointerToWheel(engine::Vec2 d, float wheelWidth, engine::Vec2 canvasSize,
                                     engine::Vec2 screenSize);
    // Degrees 0..360 of d against +x; 0 at the centre.
    static float AngleOf(engine::Vec2 d);
    static engine::Color WheelColor(float angle, float saturation, float value = 1);
    // A size x size disc (top row first) of WheelColor, transparent outside it.
    static engine::Image WheelPicture(int size);

    void SetColor(float r, float g, float b, float a);
    engine::Color32 FinalColor() const { return _finalColor; }
    void OnSaturationChange(float saturation);
    void OnValueChange(float value);

    float angle() const { return _angle; }
    float saturation() const { return _saturation; }
    float value() const { return _value; }
    bool isPickingColor() const { return _isPickingColor; }

    void OnEnable() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    engine::ui::RectTransform* Wheel() const;
    void RecordCentre();
    void ReadPointer(engine::Vec2 uiPosition);
    void UpdateColor();
    void UpdateCirclePos();

    engine::Vec2 _rectCoords;
    bool _isPickingColor = false;
    bool _shown = false;
    engine::Color32 _finalColor{255, 0, 0, 255};
    float _angle = 0;
    float _saturation = 1;
    float _value = 1;
};

}  // namespace game::coloring
