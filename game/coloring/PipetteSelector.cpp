/*
 * Samples a colour from a frozen copy of the screen under the first touch. SetActiveState starts
 * the Capture routine, and Update ignores touches until a picture is stored. From then on a press
 * moves the loupe and reads pixels into curPipetteColor, and the release passes that colour to the
 * pipette manager and then tells the palette to restore its tool. Switching off discards the
 * picture, so the next activation takes a new one.
 */
#include "game/coloring/PipetteSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColoringPalette.h"
#include "game/coloring/PipetteManager.h"

namespace game::coloring {

using engine::Vec2;

void PipetteSelector::Awake() { _rect = engine::ui::RectTransform::Of(node()); }

void PipetteSelector::SetActiveState(bool state) {
    if (state) {
        node()->SetActive(true);
        TakeScreenshotAndActivateSelector();
        return;
    }
    // Ends a capture still waiting for the end of its frame; if it resumed later it would store a
    // picture and show the loupe after the switch-off.
    StopAllRoutines();
    isTapOverUI = false;
    if (auto* img = selectorImage.get()) img->node()->SetActive(false);
    screenshotTex_.reset();
    node()->SetActive(false);
}

void PipetteSelector::TakeScreenshotAndActivateSelector() { StartRoutine(Capture()); }

engine::Routine PipetteSelector::Capture() {
    co_await engine::Wait::EndOfFrame();
    auto cap = std::make_unique<engine::ScreenCapture>();
    engine::ScreenCapture::Read(*cap);
    screenshotTex_ = std::move(cap);
    // Colour and position are reset before the loupe is shown, so it does not appear with the
    // colour or place of the previous pick.
    ResetColor();
    ResetPosition();
    if (auto* img = selectorImage.get()) img->node()->SetActive(true);
}

void PipetteSelector::SetScreenshot(engine::ScreenCapture capture) {
    screenshotTex_ = std::make_unique<engine::ScreenCapture>(std::move(capture));
}

bool PipetteSelector::CheckTapOverUI(int fingerId) const { return engine::ui::EventSystem::IsPointerOverUI(fingerId); }

void PipetteSelector::MoveSelector(float x, float y) {
    auto* rt = _rect.get();
    auto* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    // Screen pixels into the parent's units, measured from its bottom-left corner.
    const engine::Rect ui = parent->UiRect();
    const engine::Rect local = parent->rect();
    if (ui.width <= 0 || ui.height <= 0) return;
    // Both anchors sit on the parent's bottom-left corner, so the position set next is measured
    // from there.
    rt->SetAnchors({0, 0}, {0, 0});
    // For a parent drawn 1080 pixels wide from x = 0 and 540 units wide, x = 300 becomes 300 * 540
    // / 1080 = 150.
    rt->SetAnchoredPosition({(x - ui.x) * local.width / ui.width, (y - ui.y) * local.height / ui.height});
    rt->node()->SetLocalRotation(0);
}

// Scales a screen position to the picture's size, which may differ from the screen's: on a
// 1080-pixel-wide screen with a 540-pixel-wide picture, x = 540 gives column 270, and x = 1080
// gives 540, clamped to 539. A size of zero or less gives a default Vec2.
Vec2 PipetteSelector::PixelOf(float x, float y, int screenW, int screenH, int texW, int texH) {
    if (screenW <= 0 || screenH <= 0 || texW <= 0 || texH <= 0) return {};
    // A pointer at the far edge or outside the window reads the nearest pixel, not past the end.
    const int col = std::clamp(int(std::floor(x / float(screenW) * float(texW))), 0, texW - 1);
    // The row is not flipped, so y = 0 reads row 0 of the picture.
    const int row = std::clamp(int(std::floor(y / float(screenH) * float(texH))), 0, texH - 1);
    return {float(col), float(row)};
}

void PipetteSelector::SetPixelColorByTapPosition(float x, float y) {
    const engine::ScreenCapture* cap = screenshotTex_.get();
    if (!cap || cap->empty()) return;
    const Vec2 p = PixelOf(x, y, engine::Screen::Width(), engine::Screen::Height(), cap->width, cap->height);
    uint8_t px[3];
    cap->Pixel(int(p.x), int(p.y), px);
    const engine::Color32 pixel(px[0], px[1], px[2], 255);
    // Colours as floats, both ends of the gradient: the same pixel again changes nothing.
    auto dist2 = [](engine::Color32 a, engine::Color32 b) {
        const engine::Color fa = a.ToColor(), fb = b.ToColor();
        const float dr = fa.r - fb.r, dg = fa.g - fb.g, db = fa.b - fb.b, da = fa.a - fb.a;
        return dr * dr + dg * dg + db * db + da * da;
    };
    // With channels scaled to 0..1, a single step of 1/255 already gives a squared distance of
    // about 0.000015, far above this limit, so only equal colours skip the update.
    if (dist2(pixel, curPipetteColor.firstColor) < 9.999999e-11f &&
        dist2(pixel, curPipetteColor.secondColor) < 9.999999e-11f)
        return;
    // Both ends take the same pixel, so a pick is always a flat colour, even from a gradient area.
    curPipetteColor.firstColor = curPipetteColor.secondColor = pixel;
    if (auto* img = selectorImage.get(); img && img->material()) {
        img->material()->SetColor("_ColorFrom", pixel.ToColor());
        img->material()->SetColor("_ColorTo", pixel.ToColor());
    }
}

void PipetteSelector::ResetColor() {
    curPipetteColor = GradientColor::White();
    if (auto* img = selectorImage.get(); img && img->material()) {
        img->material()->SetColor("_ColorFrom", engine::Color::White());
        img->material()->SetColor("_ColorTo", engine::Color::White());
    }
}

// Centres the loupe in the picture's area; without the bound hooks that is the whole screen
// height. Bounds 400 and 2000 give y = 400 + 1600 * 0.5 = 1200.
void PipetteSelector::ResetPosition() {
    const float bottom = botScreenBound ? botScreenBound() : 0;
    const float top = topScreenBound ? topScreenBound() : float(engine::Screen::Height());
    MoveSelector(std::floor(float(engine::Screen::Width()) / 2), bottom + (top - bottom) * 0.5f);
}

void PipetteSelector::Update() {
    if (!screenshotTex_ || engine::Input::TouchCount() == 0) return;
    const engine::Touch& t = engine::Input::GetTouch(0);
    const Vec2 p = engine::ui::EventSystem::ScreenToUi(t.position);
    switch (t.phase) {
        case engine::TouchPhase::Began:
            // The interface test runs only when the press begins and its answer holds until the
            // release. A drag that slides onto a panel therefore goes on sampling, and one that
            // began on a panel stays ignored after leaving it. The fallthrough lets the first
            // frame of a press move the loupe and sample already.
            isTapOverUI = CheckTapOverUI(0);
            [[fallthrough]];
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (!isTapOverUI) {
                MoveSelector(p.x, p.y + offsetTap);
                SetPixelColorByTapPosition(p.x, p.y);
            }
            break;
        case engine::TouchPhase::Ended: {
            engine::Ref<PipetteSelector> self(this);
            // The palette reference is copied because the manager calls below can switch this
            // loupe off through their hook; the code after them uses the copy instead of the
            // member.
            engine::Ref<ColoringPalette> pal = palette;
            if (isTapOverUI) {
                isTapOverUI = false;
                if (auto* pm = pipetteManager.get()) pm->SetPipetteState(false);
                if (auto* pl = pal.get()) pl->ReturnPreviousColoringTool(false);
                break;
            }
            // Samples once more at the release point, so a finger lifted at a new spot picks the
            // pixel there.
            SetPixelColorByTapPosition(p.x, p.y);
            const GradientColor picked = curPipetteColor;
            if (auto* pm = pipetteManager.get()) pm->DoPipette(picked);
            if (auto* pl = pal.get()) pl->ReturnPreviousColoringTool(true);
            break;
        }
        // A cancelled touch picks nothing and leaves the picker on, ready for the next press.
        case engine::TouchPhase::Canceled: isTapOverUI = false; break;
    }
}

}  // namespace game::coloring
