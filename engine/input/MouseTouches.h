#pragma once
// Turns the mouse into touches, so every touch gesture can be made with a mouse:
//   left button          finger 0 under the pointer;
//   right or Ctrl+left   finger 0 plus a second finger mirrored about a point half a gap to the
//                        right of the press: moving away from that point spreads the fingers;
//   middle button        two fingers a gap apart that move together (a two-finger pan);
//   wheel                a two-finger pinch about the pointer: each notch scales the fingers'
//                        distance by wheelStep (up spreads them), and the fingers lift once the
//                        wheel has been still for wheelIdleSeconds.
// The wheel's fingers are marked synthetic: the interface gets the wheel as a scroll instead.
// It also keeps which buttons are held. Input owns one; positions are screen pixels, top-left.
#include "engine/core/Math.h"

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };

struct MouseTouchSettings {
    float wheelStep = 1.1f;          // distance factor per notch
    float wheelGap = 200;            // pixels between the wheel's fingers when the pinch starts
    float wheelIdleSeconds = 0.25f;  // the wheel's fingers lift after this long without a notch
    float secondFingerGap = 160;     // pixels between the two fingers of a right or middle press
};

class MouseTouches {
public:
    static constexpr int kSecondFinger = 1;
    // The wheel's fingers; far above any real finger id.
    static constexpr int kWheelFinger0 = 1000;
    static constexpr int kWheelFinger1 = 1001;

    // Values that cannot work (not finite, a step or gap of zero or less) keep their defaults.
    void SetSettings(const MouseTouchSettings& s);
    const MouseTouchSettings& settings() const { return settings_; }

    void Down(MouseButton b, Vec2 p, bool ctrl);
    void Move(Vec2 p);
    void Up(MouseButton b, Vec2 p);
    void Wheel(float notches, Vec2 pointer);
    // Once a frame, before the frame's input is applied: moves and lifts the wheel's fingers.
    void Frame(double now);

    bool held(MouseButton b) const { return held_[static_cast<int>(b)]; }
    void Reset();

private:
    enum class Mode { None, One, Mirrored, Pan };
    Vec2 SecondFinger(Vec2 p) const;
    void EndWheelPinch();

    MouseTouchSettings settings_;
    bool held_[static_cast<int>(MouseButton::Count)] = {};
    Mode mode_ = Mode::None;
    MouseButton owner_ = MouseButton::Left;  // the button whose press made the fingers
    Vec2 anchor_;

    bool wheelActive_ = false;
    bool wheelStarted_ = false;  // the fingers went down this frame: they move from the next one
    float wheelPending_ = 0;     // notches not yet applied to the distance
    float wheelGap_ = 0;
    Vec2 wheelCentre_;
    double wheelLast_ = 0;
    double now_ = 0;
};

}  // namespace engine
