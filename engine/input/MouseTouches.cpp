/*
 * Turns mouse buttons and wheel notches into finger events, queued through Input's Finger
 * functions. A press picks a mode and its button becomes the owner of the fingers; Move and Up
 * follow that mode until the owner is released. The wheel runs a pinch of its own, started by
 * Wheel, moved and ended by Frame, and cut short by a button press. Wheel gets no time itself and
 * uses the now_ that Frame last stored.
 */
#include "engine/input/MouseTouches.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {
constexpr float kMinWheelGap = 1.0f;  // fingers that met would make a pinch of zero distance
}

void MouseTouches::SetSettings(const MouseTouchSettings& s) {
    // A rejected value falls back to the built-in default, not to the one set before.
    const MouseTouchSettings d;
    auto pick = [](float v, float fallback) { return std::isfinite(v) && v > 0 ? v : fallback; };
    settings_.wheelStep = pick(s.wheelStep, d.wheelStep);
    settings_.wheelGap = pick(s.wheelGap, d.wheelGap);
    settings_.wheelIdleSeconds = pick(s.wheelIdleSeconds, d.wheelIdleSeconds);
    settings_.secondFingerGap = pick(s.secondFingerGap, d.secondFingerGap);
}

Vec2 MouseTouches::SecondFinger(Vec2 p) const {
    if (mode_ == Mode::Pan) return p + Vec2{settings_.secondFingerGap, 0};
    // With a gap of 160, a press at x 100 puts the anchor at 180 and the second finger at 260.
    // Moving the pointer to 80 puts that finger at 280, so the distance grows from 160 to 200.
    return anchor_ * 2.0f - p;
}

void MouseTouches::Down(MouseButton b, Vec2 p, bool ctrl) {
    if (b == MouseButton::Count) return;
    held_[static_cast<int>(b)] = true;
    if (mode_ != Mode::None) return;  // the fingers already belong to another button
    if (wheelActive_) EndWheelPinch();
    owner_ = b;
    if (b == MouseButton::Left && !ctrl) {
        mode_ = Mode::One;
        Input::FingerDown(0, p);
        return;
    }
    mode_ = b == MouseButton::Middle ? Mode::Pan : Mode::Mirrored;
    anchor_ = p + Vec2{settings_.secondFingerGap * 0.5f, 0};
    Input::FingerDown(0, p);
    Input::FingerDown(kSecondFinger, SecondFinger(p));
}

void MouseTouches::Move(Vec2 p) {
    if (mode_ == Mode::None) return;
    Input::FingerMove(0, p);
    if (mode_ != Mode::One) Input::FingerMove(kSecondFinger, SecondFinger(p));
}

void MouseTouches::Up(MouseButton b, Vec2 p) {
    if (b == MouseButton::Count) return;
    held_[static_cast<int>(b)] = false;
    // Releasing a button that does not own the fingers changes only held_, and the gesture goes
    // on.
    if (mode_ == Mode::None || b != owner_) return;
    Input::FingerUp(0, p);
    if (mode_ != Mode::One) Input::FingerUp(kSecondFinger, SecondFinger(p));
    mode_ = Mode::None;
}

void MouseTouches::Wheel(float notches, Vec2 pointer) {
    if (notches == 0 || !std::isfinite(notches)) return;
    if (mode_ != Mode::None) return;  // a button holds the fingers; the interface still scrolls
    // Only the first notch sets the centre and the gap, so pointer moves during the pinch do not
    // shift it.
    if (!wheelActive_) {
        wheelActive_ = true;
        wheelStarted_ = true;
        wheelGap_ = std::max(kMinWheelGap, settings_.wheelGap);
        wheelCentre_ = pointer;
        Input::FingerDown(kWheelFinger0, wheelCentre_ - Vec2{wheelGap_ * 0.5f, 0});
        Input::FingerDown(kWheelFinger1, wheelCentre_ + Vec2{wheelGap_ * 0.5f, 0});
    }
    wheelPending_ += notches;
    wheelLast_ = now_;
}

void MouseTouches::Frame(double now) {
    now_ = now;
    if (!wheelActive_) return;
    // The pinch starts with the fingers' first frame; the notches move them from the next.
    if (wheelStarted_) {
        wheelStarted_ = false;
        return;
    }
    if (wheelPending_ != 0) {
        // Two notches at step 1.1 take a gap of 200 to 200 * 1.21 = 242; one negative notch
        // divides instead, giving about 182.
        wheelGap_ = std::max(kMinWheelGap, wheelGap_ * std::pow(settings_.wheelStep, wheelPending_));
        wheelPending_ = 0;
        Input::FingerMove(kWheelFinger0, wheelCentre_ - Vec2{wheelGap_ * 0.5f, 0});
        Input::FingerMove(kWheelFinger1, wheelCentre_ + Vec2{wheelGap_ * 0.5f, 0});
        return;
    }
    if (now - wheelLast_ >= settings_.wheelIdleSeconds) EndWheelPinch();
}

void MouseTouches::EndWheelPinch() {
    if (!wheelActive_) return;
    wheelActive_ = false;
    wheelStarted_ = false;
    wheelPending_ = 0;
    Input::FingerUp(kWheelFinger0, wheelCentre_ - Vec2{wheelGap_ * 0.5f, 0});
    Input::FingerUp(kWheelFinger1, wheelCentre_ + Vec2{wheelGap_ * 0.5f, 0});
}

// Queues no FingerUp, unlike EndWheelPinch: Input::Reset clears the touches itself.
void MouseTouches::Reset() {
    std::fill(std::begin(held_), std::end(held_), false);
    mode_ = Mode::None;
    wheelActive_ = wheelStarted_ = false;
    wheelPending_ = 0;
    wheelLast_ = now_ = 0;
    settings_ = {};
}

}  // namespace engine
