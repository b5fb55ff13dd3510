/*
 * Turns drag and pinch gestures into motion of an orthographic camera. The input object raises
 * events from its own update; drag handlers only set a target or a release velocity, while pinch
 * handlers move the camera directly. StepCamera then runs in the same frame to follow the target,
 * glide after release and spring back from the margins. Position changes here go through
 * ClampPosition, and tweens share the camera as their target, so gestures can detect them or stop
 * them.
 */
#include "game/coloring/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/coloring/TouchCameraConfig.h"

namespace game::coloring {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kTinyDistance = 1e-6f;
constexpr float kStopSpeed = 1e-3f;  // world units per second
constexpr size_t kMoveHistory = 5;
}  // namespace

void TouchCamera::ApplyConfig(const TouchCameraConfig& c) {
    input_.ApplyConfig(c);
    camOverzoomMargin = c.camOverzoomMargin;
    camOverdragMargin = c.camOverdragMargin;
    camFollowFactor = c.camFollowFactor;
    autoScrollDamp = c.autoScrollDamp;
    zoomBackSpringFactor = c.zoomBackSpringFactor;
    dragBackSpringFactor = c.dragBackSpringFactor;
    autoScrollVelocityMax = c.autoScrollVelocityMax;
    dampFactorTimeMultiplier = c.dampFactorTimeMultiplier;
}

void TouchCamera::Awake() {
    camera_ = node()->GetComponent<engine::Camera>();
    if (!camera_) engine::Log::Error("[TouchCamera] No camera on " + node()->name());
    input_.OnInputClick.Add([this](Vec2 p, bool dbl, bool longTap) { OnClick(p, dbl, longTap); });
    input_.OnLongTapProgress.Add([this](float p, Vec2 pos) { OnLongTapProgress(p, pos); });
    input_.OnLongTapStop.Add([this] { OnLongTapStop(); });
    input_.OnDragStart.Add([this](Vec2 p, bool longTap) { OnDragStart(p, longTap); });
    input_.OnDragUpdate.Add([this](Vec2 s, Vec2 p, Vec2 o) { OnDragUpdate(s, p, o); });
    input_.OnDragStop.Add([this](Vec2 p, Vec2 m) { OnDragStop(p, m); });
    input_.OnPinchStart.Add([this](Vec2 c, float d) { OnPinchStart(c, d); });
    input_.OnPinchUpdate.Add([this](const PinchUpdateData& d) { OnPinchUpdate(d); });
    input_.OnPinchStop.Add([this] { OnPinchStop(); });
}

void TouchCamera::OnDestroy() { KillTweens(); }

engine::Camera* TouchCamera::camera() const { return camera_.get(); }

float TouchCamera::orthographicSize() const { return camera_ ? camera_->orthographicSize() : camZoomMax; }

Vec3 TouchCamera::position() const { return node()->position(); }

bool TouchCamera::IsAnimating() const { return camera_ && engine::Tweens::IsTweening(camera_.get()); }

void TouchCamera::KillTweens() {
    if (camera_) engine::Tweens::Kill(camera_.get());
}

// Offset of a screen point from the view's centre in world units, taken from size and aspect and
// not from the camera's position. With size 5 and aspect 2, viewport x 0.75 gives 0.25 * 2 * 5 * 2
// = 5.
Vec2 TouchCamera::ViewOffset(Vec2 screen) const {
    if (!camera_) return {};
    const Vec3 v = camera_->ScreenToViewportPoint({screen.x, screen.y, 0});
    const float o = camera_->orthographicSize();
    return {(v.x - 0.5f) * 2 * o * camera_->aspect(), (v.y - 0.5f) * 2 * o};
}

Vec2 TouchCamera::ScreenToWorld(Vec2 screen) const {
    return camera_ ? camera_->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
}

// The limits bound the camera's centre, not the edges of its view, and are the same at every size.
void TouchCamera::CamPosLimits(float, Vec2& min, Vec2& max) const {
    min = boundaryMin;
    max = boundaryMax;
}

void TouchCamera::ComputeCamBoundaries() { CamPosLimits(orthographicSize(), CamPosMin, CamPosMax); }

// The upper bound is never taken below the lower one, because std::clamp is undefined for a
// reversed range. A negative margin counts as 0.
Vec3 TouchCamera::ClampPosition(Vec3 p, float size) const {
    Vec2 lo, hi;
    CamPosLimits(size, lo, hi);
    const float m = std::max(0.0f, overdragMargin());
    p.x = std::clamp(p.x, lo.x - m, std::max(lo.x, hi.x) + m);
    p.y = std::clamp(p.y, lo.y - m, std::max(lo.y, hi.y) + m);
    return p;
}

// Applies a size without the zoom range, so tweens and the spring can pass through any positive
// value. Zero, negative and non-finite sizes are dropped. The position is clamped again after the
// size is set, and OnZoomChanged runs only if the size differs.
void TouchCamera::ApplySize(float size) {
    if (!camera_ || !std::isfinite(size) || size <= 0) return;
    const float before = camera_->orthographicSize();
    camera_->SetOrthographicSize(size);
    ComputeCamBoundaries();
    node()->SetPosition(ClampPosition(position(), size));
    if (before != size) OnZoomChanged();
}

void TouchCamera::SetOrthographicSize(float size) {
    // Over-zoom never takes the size to zero, whatever the margin.
    const float lo = std::max(camZoomMin - camOverzoomMargin, camZoomMin * 0.5f);
    ApplySize(std::clamp(size, lo, camZoomMax + camOverzoomMargin));
}

void TouchCamera::SetPosition(Vec3 p) { node()->SetPosition(ClampPosition(p, orthographicSize())); }

// Starts two tweens of equal length, one for size and one for position. Both have the camera as
// target, so KillTweens stops them together and IsAnimating sees either. The end point is clamped
// for the final size first, so that the move does not aim at a place SetPosition would refuse.
void TouchCamera::AnimateTo(Vec3 target, float size, double seconds, std::function<void()> onUpdate) {
    engine::Camera* cam = camera_.get();
    if (!cam) return;
    KillTweens();
    // Without this, a glide left from an earlier drag would resume once the tweens end.
    velocity_ = {};
    target = ClampPosition(target, size);
    engine::Ref<TouchCamera> self(this);
    auto sizeTween = engine::Tweens::To([self] { return self ? self->orthographicSize() : 0.0f; },
                                        [self](float s) {
                                            if (self) self->ApplySize(s);
                                        },
                                        size, seconds)
                         .SetEase(engine::Ease::OutSine)
                         .SetTarget(cam);
    auto moveTween = engine::Tweens::To([self] { return self ? self->position() : Vec3{}; },
                                        [self](Vec3 p) {
                                            if (self) self->SetPosition(p);
                                        },
                                        target, seconds)
                         .SetEase(engine::Ease::OutSine)
                         .SetTarget(cam);
    if (onUpdate) moveTween.OnUpdate(std::move(onUpdate));
    (void)sizeTween;
}

void TouchCamera::ResetGestures() {
    input_.Reset();
    dragging_ = pinching_ = false;
    velocity_ = {};
    dragRebase_ = {};
    moves_.clear();
}

// Converts the finger's travel to world units and moves the camera the opposite way, so the
// picture follows the finger: travel worth 2 units to the right puts the camera 2 units left.
// Taking the difference of two converted points cancels the camera's own position, which changes
// during the drag.
Vec3 TouchCamera::DragTarget(Vec2 dragStart, Vec2 position, Vec2 correctionOffset) const {
    const Vec2 travel = position - dragStart + correctionOffset - dragRebase_;
    const Vec2 world = ScreenToWorld(dragStart + travel) - ScreenToWorld(dragStart);
    return {dragStartCamPos_.x - world.x, dragStartCamPos_.y - world.y, dragStartCamPos_.z};
}

void TouchCamera::OnDragStart(Vec2, bool) {
    dragging_ = true;
    velocity_ = {};
    dragStartCamPos_ = position();
    dragTarget_ = dragStartCamPos_;
    dragRebase_ = {};
    moves_.clear();
}

void TouchCamera::OnDragUpdate(Vec2 dragStart, Vec2 p, Vec2 correctionOffset) {
    if (isDraggingSceneObject) return;
    if (IsAnimating()) {
        // A focus or zoom-out holds the camera: the drag goes on from wherever it ends.
        dragStartCamPos_ = position();
        // Stores the travel made so far, which DragTarget subtracts. If the finger has moved 30
        // pixels when the animation ends and later reaches 50, only 20 count, so the camera does
        // not jump.
        dragRebase_ = p - dragStart + correctionOffset;
        dragTarget_ = dragStartCamPos_;
        return;
    }
    dragTarget_ = ClampPosition(DragTarget(dragStart, p, correctionOffset), orthographicSize());
}

// Release speed is the mean over the recorded positions: 0.4 units in 0.08 seconds gives 5 units a
// second. Fewer than two samples or no elapsed time give no glide. A pinch clears dragging_, so a
// stop that arrives after one is ignored.
void TouchCamera::OnDragStop(Vec2, Vec2) {
    if (!dragging_) return;
    dragging_ = false;
    velocity_ = {};
    if (isDraggingSceneObject || moves_.size() < 2) return;
    const double dt = moves_.back().first - moves_.front().first;
    if (dt <= 0) return;
    const Vec3 d = moves_.back().second - moves_.front().second;
    Vec2 v{float(d.x / dt), float(d.y / dt)};
    const float len = v.Length();
    // Scaling the whole vector caps the speed and keeps its direction.
    if (len > autoScrollVelocityMax && len > 0) v = v * (autoScrollVelocityMax / len);
    velocity_ = v;
}

// Takes over from any animation, drag or glide, and records the size and the world point under the
// fingers that each later update is measured against.
void TouchCamera::OnPinchStart(Vec2 center, float) {
    KillTweens();
    pinching_ = true;
    dragging_ = false;
    velocity_ = {};
    pinchStartSize_ = orthographicSize();
    pinchStartWorld_ = ScreenToWorld(center);
}

void TouchCamera::OnPinchUpdate(const PinchUpdateData& d) {
    if (!pinching_ || isDraggingSceneObject) return;
    // Fingers that meet give no zoom factor.
    if (!(d.pinchStartDistance > kTinyDistance) || !(d.pinchDistance > kTinyDistance)) return;
    // Spreading the fingers from 100 to 200 pixels halves the size, so 4 becomes 2. The size must
    // be set before ViewOffset below, which reads it.
    SetOrthographicSize(pinchStartSize_ * d.pinchStartDistance / d.pinchDistance);
    // Keep the world point that began under the centre under it. The offset comes from the view
    // alone, so fingers held still give the very same position (and nothing to redraw).
    const Vec2 offset = ViewOffset(d.pinchCenter);
    const Vec3 p = position();
    SetPosition({pinchStartWorld_.x - offset.x, pinchStartWorld_.y - offset.y, p.z});
}

void TouchCamera::OnPinchStop() { pinching_ = false; }

// Input goes first so that the camera step uses this frame's gestures.
void TouchCamera::Update() {
    input_.Update();
    StepCamera(float(engine::Time::UnscaledDelta()));
}

// One motion source acts at a time: following a drag, or gliding when there is no pinch or
// animation. The springs come after it and also wait for pinches and animations to finish.
void TouchCamera::StepCamera(float dt) {
    if (!camera_ || dt <= 0) return;
    const bool animating = IsAnimating();
    Vec3 p = position();
    if (dragging_ && !animating) {
        const Vec3 gap = dragTarget_ - p;
        // Close enough is there: a camera that keeps creeping would be drawn anew every frame.
        p = std::abs(gap.x) + std::abs(gap.y) < 1e-5f ? dragTarget_ : p + gap * std::min(1.0f, camFollowFactor * dt);
        SetPosition(p);
        // Records the position after clamping, so a camera held at a limit gathers no release
        // speed. Only the last kMoveHistory samples stay, so the speed reflects the end of the
        // drag.
        moves_.emplace_back(engine::Time::SinceStartup(), position());
        if (moves_.size() > kMoveHistory) moves_.pop_front();
    } else if (!pinching_ && !animating && velocity_.SqrLength() > 0) {
        Vec3 wanted = p + Vec3{velocity_.x * dt, velocity_.y * dt, 0};
        SetPosition(wanted);
        // A limit stops the glide along its axis.
        const Vec3 got = position();
        if (std::abs(got.x - wanted.x) > 1e-6f) velocity_.x = 0;
        if (std::abs(got.y - wanted.y) > 1e-6f) velocity_.y = 0;
        // Exponential decay gives the same slowing over a period however it is split into frames:
        // two half steps multiply to one full step.
        velocity_ = velocity_ * std::exp(-dampFactorTimeMultiplier * autoScrollDamp / 100.0f * dt);
        if (velocity_.Length() < kStopSpeed) velocity_ = {};
    }
    if (pinching_ || animating || !springEnabled()) return;
    const float size = orthographicSize();
    // Nearest size inside the zoom range, with the upper bound kept from falling below the lower
    // one.
    const float settled = std::clamp(size, camZoomMin, std::max(camZoomMin, camZoomMax));
    if (settled != size) {
        // Covers a share of the gap each frame: from 6 towards 5 with factor 10 and dt 0.02 the
        // next size is 5.8. Capping the share at 1 prevents overshoot on a long frame, and the
        // snap below ends the approach.
        float next = size + (settled - size) * std::min(1.0f, zoomBackSpringFactor * dt);
        if (std::abs(next - settled) < 1e-4f) next = settled;
        ApplySize(next);
    }
    // Held back during a drag, where it would pull against the finger. The limits are read without
    // the margin, so the camera eases from the margin back to the bounds.
    if (!dragging_ && overdragMargin() > 0) {
        Vec2 lo, hi;
        CamPosLimits(orthographicSize(), lo, hi);
        Vec3 q = position();
        Vec3 inside{std::clamp(q.x, lo.x, std::max(lo.x, hi.x)), std::clamp(q.y, lo.y, std::max(lo.y, hi.y)), q.z};
        SetPosition(q + (inside - q) * std::min(1.0f, dragBackSpringFactor * dt));
    }
}

}  // namespace game::coloring
