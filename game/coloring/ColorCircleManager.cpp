/*
 * Turns pointer positions, slider changes and outside colours into one shared state of angle,
 * saturation and value, then repaints the knob, the final colour and the slider tints from it. A
 * press records the wheel's centre and opens picking; drags reuse that centre until the release.
 * Pointer input sets angle and saturation together, a slider changes one component, and each path
 * ends by refreshing what is shown.
 */
#include "game/coloring/ColorCircleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Hsv.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/coloring/ColorCircle.h"
#include "game/coloring/ColorSlider.h"
#include "game/coloring/DeviceCanvasScaler.h"

namespace game::coloring {

using engine::Vec2;

// acos covers only 0 to 180 degrees, so the lower half is mirrored: (0, -1) gives 90 and becomes
// 270.
float ColorCircleManager::AngleOf(Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos returns NaN; the clamp prevents that.
    float a = std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * 180.0f / float(M_PI);
    if (d.y < 0) a = 360 - a;
    return a;
}

engine::Color ColorCircleManager::WheelColor(float angle, float saturation, float value) {
    return engine::Hsv{angle / 360.0f, saturation, value}.ToRgb();
}

// With a wheel 400 wide, a canvas 1000 wide and a screen 500 wide, d = (50, 0) gives s.x = 50 *
// 1000 / (200 * 500) = 0.5: angle 0, saturation 0.5, knob at (100, 0). At d.x = 150, s.x is 1.5,
// so saturation stops at 1 and the knob at the rim, (200, 0).
ColorCircleManager::WheelPoint ColorCircleManager::PointerToWheel(Vec2 d, float wheelWidth, Vec2 canvasSize,
                                                                  Vec2 screenSize) {
    WheelPoint p;
    const float half = wheelWidth / 2;
    if (half <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return p;
    // The offset in wheel radii. Its direction gives the hue too, so the knob, which sits along
    // it, always shows the colour drawn under it (the same as d's whenever the canvas scales
    // evenly, as it does).
    const Vec2 s{d.x * canvasSize.x / (half * screenSize.x), d.y * canvasSize.y / (half * screenSize.y)};
    const float r = std::sqrt(s.x * s.x + s.y * s.y);
    p.angle = AngleOf(s);
    p.saturation = std::min(r, 1.0f);
    // At the centre there is no direction to divide out, so the knob keeps its default place.
    if (r > 1e-5f) p.knob = Vec2{s.x / r, s.y / r} * (half * p.saturation);
    return p;
}

engine::Image ColorCircleManager::WheelPicture(int size) {
    engine::Image img(std::max(size, 1), std::max(size, 1));
    const float half = float(img.width()) / 2;
    for (int row = 0; row < img.height(); ++row) {
        engine::Color32* px = img.Row(row);
        const float y = half - (float(row) + 0.5f);  // row 0 is the top
        for (int col = 0; col < img.width(); ++col) {
            // Half a pixel is added to sample pixel centres, which keeps the disc symmetrical.
            const Vec2 s{(float(col) + 0.5f - half) / half, y / half};
            const float r = std::sqrt(s.x * s.x + s.y * s.y);
            // One pixel of soft rim instead of a jagged edge.
            const float alpha = std::clamp((1 - r) * half + 0.5f, 0.0f, 1.0f);
            // With half = 100, alpha falls from 1 at r = 0.995 through 0.5 on the rim to 0 at r =
            // 1.005.
            if (alpha <= 0) continue;
            px[col] = engine::Color32(WheelColor(AngleOf(s), std::min(r, 1.0f)).WithAlpha(alpha));
        }
    }
    return img;
}

engine::ui::RectTransform* ColorCircleManager::Wheel() const {
    if (auto* rt = _rectTransform.get()) return rt;
    return engine::ui::RectTransform::Of(node());
}

void ColorCircleManager::RecordCentre() {
    if (auto* w = Wheel()) _rectCoords = w->UiRect().center();
}

// Only the first showing starts on red; later ones keep the current colour.
void ColorCircleManager::OnEnable() {
    if (_shown) return;
    _shown = true;
    SetColor(1, 0, 0, 1);
}

// Measures from _rectCoords, so RecordCentre must have run before this.
void ColorCircleManager::ReadPointer(Vec2 uiPosition) {
    auto* w = Wheel();
    if (!w) return;
    const Vec2 screen{float(engine::Screen::Width()), float(engine::Screen::Height())};
    // Without a scaler the canvas counts as the screen, so one pixel is one unit.
    const Vec2 canvas = canvasScaler ? canvasScaler->CanvasSize() : screen;
    const WheelPoint p = PointerToWheel(uiPosition - _rectCoords, w->rect().width, canvas, screen);
    _angle = p.angle;
    _saturation = p.saturation;
    if (auto* c = circle.get())
        if (auto* rt = c->RectTransform()) rt->SetAnchoredPosition(p.knob);
    // Set silently, so the slider's change handler does not repeat the update made below.
    if (auto* s = saturationSlider.get(); s && s->Slider) s->Slider->SetValueWithoutNotify(_saturation);
    UpdateColor();
}

void ColorCircleManager::OnPointerDown(engine::ui::PointerEventData& e) {
    RecordCentre();
    _isPickingColor = true;
    ReadPointer(e.position);
}

void ColorCircleManager::OnInitializePotentialDrag(engine::ui::PointerEventData& e) { e.useDragThreshold = false; }

void ColorCircleManager::OnDrag(engine::ui::PointerEventData& e) {
    // A drag that did not begin with a press here is ignored.
    if (_isPickingColor) ReadPointer(e.position);
}

void ColorCircleManager::OnPointerUp(engine::ui::PointerEventData&) { _isPickingColor = false; }

void ColorCircleManager::UpdateColor() {
    const float h = _angle / 360.0f;
    // The knob leaves the value out, so it stays bright even when the value slider is at 0.
    if (auto* c = circle.get())
        if (auto* img = c->colorImage.get()) img->SetColor(engine::Hsv{h, _saturation, 1}.ToRgb());
    const engine::Color composed = engine::Hsv{h, _saturation, _value}.ToRgb();
    _finalColor = engine::Color32(composed);
    if (auto* img = finalColor.get()) img->SetColor(composed);
    const engine::Color hue = engine::Hsv{h, 1, 1}.ToRgb();
    for (ColorSlider* s : {saturationSlider.get(), valueSlider.get()})
        if (s) s->SetColor(hue.r, hue.g, hue.b, 1);
}

// The way back from PointerToWheel: angle 90 and saturation 0.5 on a wheel 400 wide put the knob
// at (0, 100).
void ColorCircleManager::UpdateCirclePos() {
    auto* w = Wheel();
    auto* c = circle.get();
    auto* rt = c ? c->RectTransform() : nullptr;
    if (!w || !rt) return;
    const float rad = _angle * float(M_PI) / 180.0f;
    rt->SetAnchoredPosition(Vec2{std::cos(rad), std::sin(rad)} * (_saturation * w->rect().width / 2));
}

// The alpha argument is ignored; the composed colour comes from hue, saturation and value alone.
void ColorCircleManager::SetColor(float r, float g, float b, float) {
    RecordCentre();
    const engine::Hsv hsv = engine::Hsv::FromRgb({r, g, b, 1});
    _angle = hsv.h * 360.0f;
    _saturation = hsv.s;
    _value = hsv.v;
    UpdateColor();
    UpdateCirclePos();
    // Both sliders go to 1 through their change events, so the wheel ends on the pure hue. A
    // slider already at 1 raises nothing, so its handler is run here instead: the wheel and the
    // sliders never disagree.
    for (ColorSlider* s : {saturationSlider.get(), valueSlider.get()}) {
        engine::ui::Slider* sl = s ? s->Slider.get() : nullptr;
        if (!sl) continue;
        // Read before SetValue, since afterwards the old position is lost.
        const bool moves = sl->value() != 1;
        sl->SetValue(1);
        if (moves) continue;
        if (s == saturationSlider.get())
            OnSaturationChange(1);
        else
            OnValueChange(1);
    }
}

void ColorCircleManager::OnSaturationChange(float saturation) {
    _saturation = saturation;
    UpdateCirclePos();
    UpdateColor();
}

// The knob stays put, as its place depends only on angle and saturation.
void ColorCircleManager::OnValueChange(float value) {
    _value = value;
    UpdateColor();
}

}  // namespace game::coloring
