/*
 * Turns each frame's list of touches into gesture events. Update gathers touches and clocks, and
 * Step runs its stages in a fixed order: a pinch comes first and, in the frames it handles, shuts
 * out the one-finger drag stages; presses and clicks come last. The stages compare this frame with
 * fields kept from the previous one, which Step rewrites near its end, so moving those writes up
 * would break the tests for new presses and lifts.
 */
#include "game/coloring/TouchInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"

namespace game::coloring {

using engine::Vec2;

void TouchInputController::ApplyConfig(const TouchCameraConfig& c) {
    clickDurationThreshold = c.clickDurationThreshold;
    doubleclickDurationThreshold = c.doubleclickDurationThreshold;
    _longTapProgressDelay = c.longTapProgressDelay;
    tiltMoveDotTreshold = c.tiltMoveDotTreshold;
    tiltHorizontalDotThreshold = c.tiltHorizontalDotThreshold;
    dragStartDistanceThresholdRelative = c.dragStartDistanceThresholdRelative;
    longTapStartsDrag = c.longTapStartsDrag;
}

bool TouchInputController::CanDragCameraOneFinger() const {
    // A desktop player holds the right button to drag with any tool, as in the editor.
    if (engine::Input::GetMouseButton(engine::MouseButton::Right)) return true;
    bool cameraTool = isCameraTool ? isCameraTool() : true;
    bool setting = false;
    // A callback that is set decides alone, even when it answers false; the stored player setting
    // is read only without one.
    if (canMovingCameraOneFinger) {
        setting = canMovingCameraOneFinger();
    } else if (auto* gm = core::GameManager::Instance.get()) {
        setting = gm->config.CanMovingCameraOneFinger();
    }
    return cameraTool && setting;
}

// Each axis is divided by its own screen side, so on a 1000 by 2000 screen a move of 50 pixels
// across or 100 down gives 0.05. The lower bound of 1 avoids a division by zero.
float TouchInputController::GetRelativeDragDistance(Vec2 a, Vec2 b) {
    float w = float(std::max(1, engine::Screen::Width())), h = float(std::max(1, engine::Screen::Height()));
    return Vec2{(a.x - b.x) / w, (a.y - b.y) / h}.Length();
}

float TouchInputController::GetPinchDistance(Vec2 a, Vec2 b) {
    float w = float(std::max(1, engine::Screen::Width())), h = float(std::max(1, engine::Screen::Height()));
    return Vec2{std::abs(a.x - b.x) / w, std::abs(a.y - b.y) / h}.Length();
}

bool TouchInputController::IsOverUi(Vec2 position) { return engine::ui::EventSystem::IsScreenPointOverUI(position); }

bool TouchInputController::TutorialActive() { return core::GameSessionData::isTutorialActive; }

void TouchInputController::Update() {
    std::vector<Vec2> touches;
    touches.reserve(engine::Input::TouchCount());
    for (const auto& t : engine::Input::Touches()) touches.push_back(t.position);
    Step(touches, engine::Time::SinceStartup(), engine::Time::UnscaledDelta());
}

void TouchInputController::Step(const std::vector<Vec2>& touches, double now, double delta) {
    frameDelta = delta;
    const int count = static_cast<int>(touches.size());
    const bool down = count > 0;
    const Vec2 finger0 = down ? touches[0] : Vec2{};
    const bool tutorial = TutorialActive();
    bool backFromPinch = false;

    // 1. While a touch is down on the locked area nothing else is recognised.
    const bool locked = down && isInputOnLockedArea;
    if (!down) isInputOnLockedArea = false;

    if (!locked) {
        // 2. Pinch.
        bool pinchFrame = false;
        if (isPinching && count <= 1) {
            StopPinch();
            isPinching = false;
        }
        if (isPinching && count == 2) {
            UpdatePinch(touches[0], touches[1]);
            pinchFrame = true;
        } else if (!isPinching && count == 2) {
            StartPinch(touches[0], touches[1]);
            // Set even when StartPinch refuses a pinch over the interface, so the two fingers
            // still stay out of the drag and click stages.
            isPinching = true;
            pinchFrame = true;
        }

        if (!pinchFrame) {
            // 3. The finger left of a pinch goes on as a drag.
            if (wasPinchingLastFrame && down && !IsOverUi(dragStartPos)) {
                isDragging = true;
                // The start moves to the remaining finger, so travel is measured from here and not
                // from the press before the pinch. Neither the tool nor the player's setting is
                // asked.
                dragStartPos = finger0;
                DragStart(finger0, false);
                // Finger 0 may now be the other finger, and its distance from the last recorded
                // position would be a false momentum sample, so stage 7 skips this frame.
                backFromPinch = true;
            }

            // 4. One-finger drag start.
            if (wasFingerDownLastFrame && down && (!IsOverUi(finger0) || tutorial) && CanDragCameraOneFinger() &&
                !isDragging) {
                const float d = GetRelativeDragDistance(finger0, dragStartPos);
                const double t = now - lastFingerDownTimeReal;
                // A press that began on the interface belongs to it: it shows no progress either.
                if (!IsOverUi(dragStartPos) || tutorial) {
                    float p = 0;
                    if (std::abs(clickDurationThreshold) > 1e-6f) {
                        // With a delay of 0.25 and a threshold of 0.5, a press of 0.3 seconds
                        // gives 0.2; before the delay the quotient is negative and is clamped to
                        // 0.
                        p = float((t - _longTapProgressDelay) / (clickDurationThreshold - _longTapProgressDelay));
                        p = std::clamp(p, 0.0f, 1.0f);
                    }
                    OnLongTapProgress.Invoke(p, finger0);
                    if ((t >= 0.01 && d >= dragStartDistanceThresholdRelative) ||
                        (longTapStartsDrag && t > clickDurationThreshold)) {
                        // The travel made before the drag was recognised must be saved before the
                        // start is overwritten. A press at x 100 last seen at 160 gives an offset
                        // of 60 and a start of 160.
                        dragStartOffset = lastFinger0DownPos - dragStartPos;
                        dragStartPos = lastFinger0DownPos;
                        isDragging = true;
                        DragStart(dragStartPos, t > clickDurationThreshold);
                    }
                }
            }

            // 5. Drag.
            if (isDragging && down) {
                DragUpdate(finger0);
            } else if (isDragging && !down) {
                isDragging = false;
                DragStop(lastFinger0DownPos);
            }
        }

        // 6. Finger down and click, when no gesture ran this frame or the last.
        const bool pipette = isPipetteActive && isPipetteActive();
        // In the lift frame of a drag isDragging is already false; last frame's flag and
        // isClickPrevented keep that lift from counting as a click.
        if (!isPinching && !isDragging && !wasPinchingLastFrame && !wasDraggingLastFrame && !isClickPrevented &&
            !pipette) {
            if (!wasFingerDownLastFrame && down) {
                lastFingerDownTimeReal = now;
                dragStartPos = finger0;
                pressBeganOverUi = IsOverUi(finger0);
                isFingerDown = true;
                Vec2 sum;
                for (const Vec2& p : touches) sum += p;
                OnFingerDown.Invoke(sum / float(count));
            }
            if (wasFingerDownLastFrame && !down) {
                if (!IsOverUi(lastFinger0DownPos) && !pressBeganOverUi)
                    OnInputClick.Invoke(lastFinger0DownPos, now - lastClickTimeReal < doubleclickDurationThreshold,
                                        now - lastFingerDownTimeReal > clickDurationThreshold);
                // Double clicks are timed from lift to lift, and taps on the interface move this
                // time too. With a threshold of 0.5, lifts at 1.0, 1.3 and 1.6 flag both the
                // second and the third.
                lastClickTimeReal = now;
            }
        }
    }

    // 7. Momentum sample.
    if (isDragging && down && !backFromPinch) {
        dragFinalMomentumVector.push_back(finger0 - lastFinger0DownPos);
        if (dragFinalMomentumVector.size() > size_t(momentumSamplesCount)) dragFinalMomentumVector.pop_front();
    }

    // 8. What the next frame compares with.
    if (!isInputOnLockedArea) wasFingerDownLastFrame = down;
    if (down) lastFinger0DownPos = finger0;
    wasDraggingLastFrame = isDragging;
    wasPinchingLastFrame = isPinching;

    // 9. All fingers lifted.
    if (!down) {
        isClickPrevented = false;
        // Pairs with OnFingerDown: a press that raised none gets no finger up either. This frame's
        // click or drag stop has already been raised.
        if (isFingerDown) {
            isFingerDown = false;
            OnFingerUp.Invoke();
            OnLongTapStop.Invoke();
        }
    }
}

void TouchInputController::DragStart(Vec2 position, bool isLongTap) {
    OnDragStart.Invoke(position, isLongTap);
    isClickPrevented = true;
    timeSinceDragStart = 0;
    dragFinalMomentumVector.clear();
}

void TouchInputController::DragUpdate(Vec2 position) {
    timeSinceDragStart += frameDelta;
    // The offset grows in over a tenth of a second, which spreads it over several frames instead
    // of one jump: at 0.05 seconds an offset of 60 counts as 30.
    const float f = std::clamp(float(timeSinceDragStart) * 10.0f, 0.0f, 1.0f);
    OnDragUpdate.Invoke(dragStartPos, position, dragStartOffset * f);
}

// The momentum is the mean travel per frame in pixels, not a speed per second: samples of 10, 20
// and 30 give 20. Without samples it is zero.
void TouchInputController::DragStop(Vec2 position) {
    Vec2 mean;
    for (const Vec2& v : dragFinalMomentumVector) mean += v;
    if (!dragFinalMomentumVector.empty()) mean = mean / float(dragFinalMomentumVector.size());
    OnDragStop.Invoke(position, mean);
    dragFinalMomentumVector.clear();
}

void TouchInputController::StartPinch(Vec2 a, Vec2 b) {
    pinchStartPositions[0] = a;
    pinchStartPositions[1] = b;
    pinchStarted = false;
    if (!TutorialActive() && (IsOverUi(a) || IsOverUi(b))) return;
    pinchStarted = true;
    pinchStartDistance = GetPinchDistance(a, b);
    OnPinchStart.Invoke((a + b) * 0.5f, pinchStartDistance);
    isClickPrevented = true;
    pinchRotationVectorStart = b - a;
    pinchVectorLastFrame = b - a;
    totalFingerMovement = 0;
}

void TouchInputController::UpdatePinch(Vec2 a, Vec2 b) {
    // A pinch that began over the interface belongs to it.
    if (!pinchStarted) return;
    const Vec2 v = b - a;
    PinchUpdateData data;
    data.pinchCenter = (a + b) * 0.5f;
    data.pinchDistance = GetPinchDistance(a, b);
    data.pinchStartDistance = pinchStartDistance;
    data.pinchStartCenter = (pinchStartPositions[0] + pinchStartPositions[1]) * 0.5f;
    if (v.SqrLength() > 0 && pinchVectorLastFrame.SqrLength() > 0)
        data.pinchAngleDelta =
            std::atan2(engine::Vec2::Cross(pinchVectorLastFrame, v), engine::Vec2::Dot(pinchVectorLastFrame, v)) *
            engine::kRad2Deg;
    totalFingerMovement += (v - pinchVectorLastFrame).Length();
    pinchVectorLastFrame = v;
    OnPinchUpdate.Invoke(data);
    OnPinchUpdateExtended.Invoke(data);
}

void TouchInputController::StopPinch() {
    // Clears the offset of an earlier drag, so that a drag carried on by the remaining finger
    // starts without one. The stop event is raised for a refused pinch too.
    dragStartOffset = {};
    pinchStarted = false;
    OnPinchStop.Invoke();
}

// The finger-down state is kept, so a finger still on the screen is not taken for a new press.
void TouchInputController::Reset() {
    isDragging = isPinching = pinchStarted = false;
    wasDraggingLastFrame = wasPinchingLastFrame = false;
    isClickPrevented = false;
    dragStartOffset = {};
    dragFinalMomentumVector.clear();
}

}  // namespace game::coloring
