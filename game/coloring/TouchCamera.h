#pragma once
// A pan and pinch-zoom orthographic camera on the node of an engine Camera. Its gesture
// recogniser (TouchInputController) runs in this component's Update; the camera then follows a
// drag, glides after it (momentum), zooms about the pinch centre and springs back from an
// over-zoom. Positions are kept inside CamPosMin/CamPosMax widened by overdragMargin() at every
// zoom; subclasses set those limits in ComputeCamBoundaries.
//
// Pinch: size = start size x start distance / current distance, and the world point that was
// under the pinch centre at the start stays under the centre. A pinch whose fingers meet (zero
// distance) changes nothing.
// Momentum: the camera's velocity over its last frames of a drag, at most autoScrollVelocityMax,
// decaying by exp(-dampFactorTimeMultiplier x autoScrollDamp / 100 per second).
// Springs: a released camera outside the limits or the zoom range closes this share of the gap
// per second: dragBackSpringFactor, zoomBackSpringFactor (capped at all of it in one frame).
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/coloring/TouchInputController.h"

namespace engine {
class Camera;
}

namespace game::coloring {

struct TouchCameraConfig;

class TouchCamera : public engine::Component {
public:
    float camZoomMin = 4;
    float camZoomMax = 12;
    float camOverzoomMargin = 1;
    float camOverdragMargin = 5;
    engine::Vec2 boundaryMin{-1000, -1000};
    engine::Vec2 boundaryMax{1000, 1000};
    float camFollowFactor = 15;
    float autoScrollDamp = 300;
    float zoomBackSpringFactor = 20;
    float dragBackSpringFactor = 10;
    float autoScrollVelocityMax = 60;
    float dampFactorTimeMultiplier = 2;
    // Set while the player drags an object of the scene: the camera stays put.
    bool isDraggingSceneObject = false;

    engine::Vec2 CamPosMin{-1000, -1000};
    engine::Vec2 CamPosMax{1000, 1000};

    TouchCamera() = default;
    TouchCamera(const TouchCamera&) = delete;
    TouchCamera& operator=(const TouchCamera&) = delete;

    void ApplyConfig(const TouchCameraConfig& c);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    TouchInputController& touchInput() { return input_; }
    engine::Camera* camera() const;
    float orthographicSize() const;
    engine::Vec3 position() const;
    bool IsDragging() const { return dragging_; }
    bool IsPinching() const { return pinching_; }
    engine::Vec2 velocity() const { return velocity_; }
    // A size or position animation of the camera runs.
    bool IsAnimating() const;
    // Stops the running size and position animations.
    void KillTweens();

    // The size, clamped to the pinch's range; the limits follow and the position is kept inside.
    void SetOrthographicSize(float size);
    // The position, kept inside the limits at the current size.
    void SetPosition(engine::Vec3 p);
    // Animates size and position together (out-sine); onUpdate runs after every step.
    void AnimateTo(engine::Vec3 position, float size, double seconds, std::function<void()> onUpdate = {});

    // The position limits at a size, without changing the camera.
    virtual void CamPosLimits(float size, engine::Vec2& min, engine::Vec2& max) const;
    engine::Vec3 ClampPosition(engine::Vec3 p, float size) const;
    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    // Where a screen point lies in the world relative to the camera's centre.
    engine::Vec2 ViewOffset(engine::Vec2 screen) const;
    // Drops drags, pinches, glide and their history at once.
    void ResetGestures();

protected:
    // Refreshes CamPosMin/CamPosMax for the current size.
    void ComputeCamBoundaries();
    virtual float overdragMargin() const { return camOverdragMargin; }
    virtual bool springEnabled() const { return true; }
    // The size changed (pinch, spring, animation, layout).
    virtual void OnZoomChanged() {}

    // Recogniser events; subclasses add their own reactions around these.
    virtual void OnClick(engine::Vec2 position, bool isDoubleClick, bool isLongTap) {}
    virtual void OnLongTapProgress(float progress, engine::Vec2 position) {}
    virtual void OnLongTapStop() {}
    virtual void OnDragStart(engine::Vec2 position, bool isLongTap);
    virtual void OnDragUpdate(engine::Vec2 dragStart, engine::Vec2 position, engine::Vec2 correctionOffset);
    virtual void OnDragStop(engine::Vec2 position, engine::Vec2 momentum);
    virtual void OnPinchStart(engine::Vec2 center, float distance);
    virtual void OnPinchUpdate(const PinchUpdateData& data);
    virtual void OnPinchStop();

    // Where a drag puts the camera: the start position moved against the finger's travel.
    engine::Vec3 DragTarget(engine::Vec2 dragStart, engine::Vec2 position, engine::Vec2 correctionOffset) const;
    void SetDragTarget(engine::Vec3 target) { dragTarget_ = target; }
    engine::Vec3 dragTarget() const { return dragTarget_; }

private:
    void ApplySize(float size);
    void StepCamera(float dt);

    TouchInputController input_;
    engine::Ref<engine::Camera> camera_;
    bool dragging_ = false;
    bool pinching_ = false;
    engine::Vec3 dragStartCamPos_;
    engine::Vec3 dragTarget_;
    engine::Vec2 dragRebase_;  // finger travel taken up while an animation held the camera
    std::deque<std::pair<double, engine::Vec3>> moves_;  // the camera's last positions in a drag
    engine::Vec2 velocity_;
    float pinchStartSize_ = 0;
    engine::Vec2 pinchStartWorld_;
};

}  // namespace game::coloring
