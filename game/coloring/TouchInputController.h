#pragma once
// The gesture recogniser under the colouring camera. Once a frame it reads the screen's touches
// and turns them into finger down and up, clicks (double-click and long-tap flags), long-tap
// progress, one-finger drags and two-finger pinches, following its frame steps in order (the
// comments in Step number them). Positions are screen pixels from the top left; a touch counts as
// down in the frame it lifts, as the engine reports it.
//
// The app's own rules: one finger drags the camera only with a camera tool (Fill or Texture) and
// the player's one-finger setting, or while the right mouse button is held; the interface test
// is skipped for drags and pinches while the tutorial runs; no click while the pipette is on.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game::coloring {

struct TouchCameraConfig;

// One frame of a running pinch.
struct PinchUpdateData {
    engine::Vec2 pinchCenter;
    float pinchDistance = 0;       // relative to the screen, as the start distance
    float pinchStartDistance = 0;
    engine::Vec2 pinchStartCenter;
    float pinchAngleDelta = 0;     // degrees since the last frame (no camera uses it)
};

class TouchInputController {
public:
    float clickDurationThreshold = 0.5f;
    float doubleclickDurationThreshold = 0.5f;
    float _longTapProgressDelay = 0.25f;
    float tiltMoveDotTreshold = 0.7f;         // tilt is not used by the colouring camera
    float tiltHorizontalDotThreshold = 0.5f;  // nor this
    float dragStartDistanceThresholdRelative = 0.05f;
    bool longTapStartsDrag = true;
    static constexpr int momentumSamplesCount = 5;

    // The scene's answers; unset, the current tool is a camera tool, the setting is off and the
    // pipette is off.
    std::function<bool()> isCameraTool;
    std::function<bool()> canMovingCameraOneFinger;
    std::function<bool()> isPipetteActive;

    engine::Event<engine::Vec2> OnFingerDown;
    engine::Event<> OnFingerUp;
    engine::Event<engine::Vec2, bool, bool> OnInputClick;  // position, double click, long tap
    engine::Event<float, engine::Vec2> OnLongTapProgress;
    engine::Event<> OnLongTapStop;
    engine::Event<engine::Vec2, bool> OnDragStart;  // start position, long tap
    engine::Event<engine::Vec2, engine::Vec2, engine::Vec2> OnDragUpdate;  // start, current, offset
    engine::Event<engine::Vec2, engine::Vec2> OnDragStop;  // stop position, final momentum
    engine::Event<engine::Vec2, float> OnPinchStart;       // centre, distance
    engine::Event<const PinchUpdateData&> OnPinchUpdate;
    engine::Event<const PinchUpdateData&> OnPinchUpdateExtended;
    engine::Event<> OnPinchStop;

    void ApplyConfig(const TouchCameraConfig& c);

    // One frame from the engine's touches and clocks.
    void Update();
    // One frame from the given touch positions (finger 0 first); now is the real time since
    // start-up, delta the frame's unscaled length.
    void Step(const std::vector<engine::Vec2>& touches, double now, double delta);

    bool CanDragCameraOneFinger() const;
    static float GetRelativeDragDistance(engine::Vec2 a, engine::Vec2 b);
    static float GetPinchDistance(engine::Vec2 a, engine::Vec2 b);
    static bool IsOverUi(engine::Vec2 position);

    bool IsInputOnLockedArea() const { return isInputOnLockedArea; }
    void SetInputOnLockedArea(bool on) { isInputOnLockedArea = on; }
    bool IsDragging() const { return isDragging; }
    bool IsPinching() const { return isPinching; }
    const std::deque<engine::Vec2>& DragFinalMomentumVector() const { return dragFinalMomentumVector; }
    // Forgets every gesture in progress without raising anything (a camera reset).
    void Reset();

private:
    void DragStart(engine::Vec2 position, bool isLongTap);
    void DragUpdate(engine::Vec2 position);
    void DragStop(engine::Vec2 position);
    void StartPinch(engine::Vec2 a, engine::Vec2 b);
    void UpdatePinch(engine::Vec2 a, engine::Vec2 b);
    void StopPinch();
    static bool TutorialActive();

    double lastFingerDownTimeReal = 0;
    double lastClickTimeReal = -1000;
    bool wasFingerDownLastFrame = false;
    engine::Vec2 lastFinger0DownPos;
    bool isDragging = false;
    engine::Vec2 dragStartPos;
    engine::Vec2 dragStartOffset;
    std::deque<engine::Vec2> dragFinalMomentumVector;
    float pinchStartDistance = 0;
    engine::Vec2 pinchStartPositions[2];
    engine::Vec2 pinchRotationVectorStart;
    engine::Vec2 pinchVectorLastFrame;
    float totalFingerMovement = 0;
    bool wasDraggingLastFrame = false;
    bool wasPinchingLastFrame = false;
    bool isPinching = false;
    bool pinchStarted = false;  // the pinch raised its start (it did not begin over the interface)
    bool isInputOnLockedArea = false;
    double timeSinceDragStart = 0;
    bool isClickPrevented = false;
    bool isFingerDown = false;
    bool pressBeganOverUi = false;
    double frameDelta = 0;
};

}  // namespace game::coloring
