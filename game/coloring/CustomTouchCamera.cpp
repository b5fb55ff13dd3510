/*
 * Turns the gestures of the base touch camera into the colouring scene's events and works out how
 * far the view may zoom and move. Init stores the picture size and calls Relayout, which derives
 * the viewport, zoom range, boundaries and edge areas; a screen resize runs Relayout again. Most
 * gesture overrides hand on to TouchCamera and also raise an event. RaiseLongTap uses
 * longTapRaised_ to raise its event once per press.
 */
#include "game/coloring/CustomTouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/coloring/ICameraUiBounds.h"
#include "game/utils/DeviceUtils.h"

namespace game::coloring {

using engine::Vec2;
using engine::Vec3;

namespace {
// Share of the larger fitted side the zoomed-out view shows, by device class.
float ZoomFactorFor(utils::PhoneType type) {
    switch (type) {
        case utils::PhoneType::TabletSlim: return 0.51f;
        case utils::PhoneType::TabletWide: return 0.565f;
        default: return 0.5f;
    }
}
}  // namespace

void CustomTouchCamera::Awake() {
    TouchCamera::Awake();
    touchInput().isPipetteActive = [this] { return IsPipetteActive(); };
    resizeHandler_ = engine::Screen::resized.Add([this](int, int) {
        // A resize before the first Init is ignored, as there is no picture size to lay out yet.
        if (initialised_) Relayout();
    });
}

void CustomTouchCamera::OnDestroy() {
    // The handler captures this, so it must be gone before the camera is.
    engine::Screen::resized.Remove(resizeHandler_);
    TouchCamera::OnDestroy();
}

void CustomTouchCamera::Init(const ICameraUiBounds* ui, float width, float height,
                             std::function<bool()> isPipetteActive) {
    ui_ = ui;
    // A size that is zero, negative or not finite becomes 1, which keeps the zoom range above
    // zero.
    width_ = std::isfinite(width) && width > 0 ? width : 1.0f;
    height_ = std::isfinite(height) && height > 0 ? height : 1.0f;
    if (isPipetteActive) pipetteManager = std::move(isPipetteActive);
    // With the flag down, Relayout neither restores a zoom factor nor reports the zoom, so a
    // second Init doesn't inherit the last picture's zoom.
    initialised_ = false;
    Relayout();
    initialised_ = true;
    ResetGestures();
    if (auto* cam = camera()) cam->SetOrthographicSize(camZoomMax);
    ComputeCamBoundaries();
    node()->SetPosition(StartPosition());
    // -1 equals neither shown nor hidden, so the OnZoomChanged below reports the button even if
    // its state is the same as before.
    zoomButtonShown_ = -1;
    OnZoomChanged();
}

void CustomTouchCamera::Relayout() {
    engine::Camera* cam = camera();
    if (!cam) return;
    // Must be read before camZoomMax changes, because the factor is the current size divided by
    // it.
    const float before = GetScaleFactor();
    topBoundaryPx = ui_ ? ui_->GetTopBoundaryPx() : 0;
    botBoundaryPx = ui_ ? ui_->GetBottomBoundaryPx() : 0;
    cam->SetRect(ui_ ? ui_->GetViewportRect() : engine::Rect{0, 0, 1, 1});

    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    const float k = ZoomFactorFor(utils::DeviceUtils::GetPhoneType(engine::Screen::Width(), engine::Screen::Height()));
    // An orthographic size is measured along the height, so the width is divided by the aspect
    // before the two are compared. A 10 by 10 picture at aspect 0.5 with k = 0.5 gives 0.5 *
    // max(20, 10) = 10, and so a camZoomMin of 1.
    camZoomMax = k * std::max(width_ / cam->aspect(), height_);
    camZoomMin = camZoomMax / 10;
    initBoundariesMin = {-0.55f * width_, -0.55f * height_};
    initBoundariesMax = {0.55f * width_, 0.55f * height_};
    boundaryMin = initBoundariesMin;
    boundaryMax = initBoundariesMax;
    initOffsetY = GetOffsetByOrthoSize(camZoomMax);

    leftEdgeAreaColoring = 0.08f * w;
    rightEdgeAreaColoring = w - leftEdgeAreaColoring;
    topEdgeAreaColoring = h - topBoundaryPx - 0.02f * h;
    botEdgeAreaColoring = botBoundaryPx + 0.02f * h;

    // A new screen keeps how far the player had zoomed in.
    if (initialised_ && std::isfinite(before) && before > 0) cam->SetOrthographicSize(camZoomMax * before);
    ComputeCamBoundaries();
    SetPosition(position());
    if (initialised_) OnZoomChanged();
}

// World distance the camera is raised so that the picture sits lower, clear of the top inset. On a
// screen 2000 high with a bottom boundary of 400 and a top one of 160, size 10 gives 10 * 160 /
// 1600 = 1.
float CustomTouchCamera::GetOffsetByOrthoSize(float size) const {
    const float free = float(engine::Screen::Height()) - botBoundaryPx;
    return free > 0 ? size * topBoundaryPx / free : 0.0f;
}

void CustomTouchCamera::CamPosLimits(float size, Vec2& min, Vec2& max) const {
    const engine::Camera* cam = camera();
    const float aspect = cam ? cam->aspect() : 1.0f;
    const float hx = size * aspect * 0.25f;
    const float offY = GetOffsetByOrthoSize(size);
    const float q = size * 0.25f;
    // The comparisons with 0 and offY keep the centred position inside the limits even when the
    // view is too large to move. At size 10, aspect 0.5 and a picture width of 10, hx is 1.25 and
    // x runs from -4.25 to 4.25.
    min = {std::min(hx + boundaryMin.x, 0.0f), std::min(offY, q + boundaryMin.y)};
    max = {std::max(boundaryMax.x - hx, 0.0f), std::max(offY, 2 * offY + boundaryMax.y - q)};
}

Vec3 CustomTouchCamera::StartPosition() const { return {0, GetOffsetByOrthoSize(camZoomMax), CameraZ}; }

float CustomTouchCamera::GetScaleFactor() const {
    return camZoomMax > 0 ? orthographicSize() / camZoomMax : 1.0f;
}

void CustomTouchCamera::UpdateNumbersZoom() {
    const float range = camZoomMax - camZoomMin;
    const float o = std::clamp(orthographicSize(), camZoomMin, camZoomMax);
    // t runs from 0 fully zoomed out to 1 fully zoomed in, so the reported value falls from 0.33
    // to 0.001. A range of 1 to 10 at size 5.5 gives t = 0.5 and reports 0.1655.
    const float t = range > 0 ? 1 - (o - camZoomMin) / range : 0.0f;
    updateZoomAction.Invoke(0.33f - 0.329f * std::clamp(t, 0.0f, 1.0f));
}

void CustomTouchCamera::ShowZoomButton() {
    // The 0.1 margin keeps the button hidden while the view is all but zoomed out; listeners hear
    // only changes.
    const bool show = camZoomMax - orthographicSize() > 0.1f;
    if (int(show) == zoomButtonShown_) return;
    zoomButtonShown_ = int(show);
    updateZoomButton.Invoke(show);
}

void CustomTouchCamera::OnZoomChanged() {
    UpdateNumbersZoom();
    ShowZoomButton();
}

void CustomTouchCamera::ZoomOutTween() {
    // The time grows with the distance but is at least half a second: from size 3 to 10 takes one
    // second.
    const float seconds = std::max((camZoomMax - orthographicSize()) / 7.0f, 0.5f);
    AnimateTo(StartPosition(), camZoomMax, seconds);
}

void CustomTouchCamera::DoZoomOut() { ZoomOutTween(); }

void CustomTouchCamera::FinishColoring() { ZoomOutTween(); }

void CustomTouchCamera::RefreshCamera() {
    // A running animation is stopped first, or it could move the camera away from the start
    // position set below.
    KillTweens();
    ResetGestures();
    isLongTapDrag = false;
    longTapRaised_ = false;
    ignoreSpring = false;
    if (auto* cam = camera()) cam->SetOrthographicSize(camZoomMax);
    ComputeCamBoundaries();
    node()->SetPosition(StartPosition());
    OnZoomChanged();
    SetEnabled(true);
}

void CustomTouchCamera::RaiseLongTap(Vec2 screen) {
    if (longTapRaised_) return;
    longTapRaised_ = true;
    onLongTap.Invoke(screen);
}

void CustomTouchCamera::OnClick(Vec2 p, bool, bool isLongTap) {
    if (isLongTap || !enabled()) return;
    onTap.Invoke(ScreenToWorld(p), TapOffset);
}

void CustomTouchCamera::OnLongTapProgress(float progress, Vec2 p) {
    onLongTapProgress.Invoke(progress);
    // Zero progress marks a new press and lets it raise its own long tap.
    if (progress <= 0) {
        longTapRaised_ = false;
        onLongTapStart.Invoke(p, GetScaleFactor());
    } else if (progress >= 1) {
        // The recogniser reports 1 on every frame until the drag starts; the tap is one event.
        RaiseLongTap(p);
    }
}

void CustomTouchCamera::StopLongTap() {
    isLongTapDrag = false;
    longTapRaised_ = false;
    onLongTapProgress.Invoke(0);
}

void CustomTouchCamera::OnLongTapStop() {
    // Calls the base version by name, so this class's OnDragStop doesn't run; StopLongTap clears
    // the same long-tap state.
    TouchCamera::OnDragStop({}, {});
    StopLongTap();
}

void CustomTouchCamera::OnDragStart(Vec2 p, bool isLongTap) {
    isLongTapDrag = isLongTap;
    if (isLongTap) {
        onLongTapProgress.Invoke(1);
        // Does nothing if the progress had already reached 1 and raised the tap.
        RaiseLongTap(p);
    } else {
        onLongTapProgress.Invoke(0);
    }
    // The finger takes over from a running zoom-out or focus animation.
    KillTweens();
    TouchCamera::OnDragStart(p, isLongTap);
    onDragStart.Invoke(p);
}

void CustomTouchCamera::OnDragUpdate(Vec2 dragStart, Vec2 p, Vec2 correctionOffset) {
    if (!isDraggingSceneObject) {
        if (IsPipetteActive()) {
            // Raised directly, not through RaiseLongTap, so the pipette's listeners get every move
            // of the finger.
            onLongTap.Invoke(p);
            MoveCameraIfEdgeScreenHasTouched(p);
        } else {
            TouchCamera::OnDragUpdate(dragStart, p, correctionOffset);
        }
    }
    onDragUpdate.Invoke(p);
}

void CustomTouchCamera::OnDragStop(Vec2 p, Vec2 momentum) {
    TouchCamera::OnDragStop(p, momentum);
    isLongTapDrag = false;
    longTapRaised_ = false;
    onLongTapProgress.Invoke(0);
}

void CustomTouchCamera::OnPinchStart(Vec2 center, float distance) {
    // A pinch cancels the progress display, except when a long-tap drag is under way.
    if (!isLongTapDrag) onLongTapProgress.Invoke(0);
    TouchCamera::OnPinchStart(center, distance);
    onPinchStart.Invoke(center);
}

void CustomTouchCamera::OnPinchUpdate(const PinchUpdateData& data) {
    TouchCamera::OnPinchUpdate(data);
    onPinchUpdate.Invoke(data.pinchCenter);
}

bool CustomTouchCamera::MoveCameraIfEdgeScreenHasTouched(Vec2 screen) {
    // The edge areas count up from the bottom, so the point is flipped first. On a screen 1000
    // wide the side areas are x below 80 and above 920.
    const Vec2 p = engine::Input::ToBottomLeft(screen);
    Vec3 target = dragTarget();
    bool moved = false;
    if (p.x < leftEdgeAreaColoring) target.x -= EdgeScrollStep, moved = true;
    else if (p.x > rightEdgeAreaColoring) target.x += EdgeScrollStep, moved = true;
    if (p.y > topEdgeAreaColoring) target.y += EdgeScrollStep, moved = true;
    else if (p.y < botEdgeAreaColoring) target.y -= EdgeScrollStep, moved = true;
    // Steps add up from the drag target, and a corner moves both axes. The result is true even if
    // clamping leaves the target where it was.
    if (moved) SetDragTarget(ClampPosition(target, orthographicSize()));
    return moved;
}

}  // namespace game::coloring
