#pragma once
// Touches and keys of the current frame. Positions are screen pixels from the top-left corner.
// Backends and tests feed raw events; the App's input slot turns them into this frame's state.
// The mouse becomes touches as MouseTouches describes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/MouseTouches.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    Vec2 startPosition;
    // Made from the mouse wheel: gestures see it, the interface gets the wheel as a scroll.
    bool synthetic = false;
};

// Letters, the 0 digit, + and - serve tools' shortcuts; a focused text field takes them as typing.
enum class Key {
    Back, F12, Enter, Space, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Plus, Minus,
    Count
};

class Input {
public:
    // What the app sees: nothing while the input is captured (see SetCaptured).
    static int TouchCount() { return static_cast<int>(appTouches_.size()); }
    static const Touch& GetTouch(int i) { return appTouches_[i]; }
    static const std::vector<Touch>& Touches() { return appTouches_; }
    static const Touch* FindTouch(int fingerId);
    static bool GetKey(Key k) { return !captured_ && down_[static_cast<int>(k)]; }
    static bool GetKeyDown(Key k) { return !captured_ && pressed_[static_cast<int>(k)]; }
    static bool GetKeyUp(Key k) { return !captured_ && released_[static_cast<int>(k)]; }
    // Lower-case names for scripts: "back", "enter", "space", "left", "right", "up", "down", "f12",
    // "a".."z", "0", "plus", "minus". False for any other name.
    static bool KeyFromName(const std::string& name, Key& out);
    static Key Letter(char c) { return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a')); }
    // Wheel notches of this frame (positive away from the user), for scrolling the interface.
    static float ScrollDelta() { return captured_ ? 0 : scroll_; }
    // Where the mouse is, pressed or not, else where finger 0 last was.
    static Vec2 PointerPosition() { return pointer_; }
    static bool GetMouseButton(MouseButton b) { return mouse_.held(b); }

    // The one conversion between screen pixels (top-left origin, y down) and pixels counted from
    // the bottom-left corner (y up) of the current screen, for formulas that measure from the bottom.
    static Vec2 ToBottomLeft(Vec2 screen);
    static Vec2 FromBottomLeft(Vec2 bottomLeft);
    static Rect ToBottomLeft(const Rect& screen);
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& TextInput() { return captured_ ? empty_ : text_; }

    // While something lies over the whole app (a full-screen ad), it takes the input, as another
    // window on a device would: the app sees no touches, keys, wheel or text, and fingers down
    // while it was up never reach the app. The one on top reads the input through Captured*.
    static void SetCaptured(bool on);
    static bool captured() { return captured_; }
    static const std::vector<Touch>& CapturedTouches() { return touches_; }
    static bool CapturedKeyDown(Key k) { return pressed_[static_cast<int>(k)]; }

    // Raw events, applied at the next BeginFrame.
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);
    static void CancelAllFingers();
    static void KeyDown(Key k);
    static void KeyUp(Key k);
    static void Scroll(float delta);
    // The mouse, turned into touches (MouseTouches); the wheel also scrolls the interface.
    static void MouseDown(MouseButton b, Vec2 position, bool ctrl = false);
    static void MouseMove(Vec2 position);
    static void MouseUp(MouseButton b, Vec2 position);
    static void MouseWheel(float notches);
    static void SetMouseTouchSettings(const MouseTouchSettings& s) { mouse_.SetSettings(s); }
    static const MouseTouchSettings& mouseTouchSettings() { return mouse_.settings(); }
    static void Text(const std::string& utf8);

    // Called once per frame in the input slot.
    static void BeginFrame();
    static void Reset();

private:
    struct RawEvent {
        enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, Scroll, Text, Pointer } type;
        int finger = 0;
        Vec2 position;
        Key key = Key::Back;
        float amount = 0;
        std::string text;
    };
    static inline std::vector<RawEvent> queue_;
    static void UpdateAppTouches();
    static inline std::vector<Touch> touches_;
    static inline std::vector<Touch> appTouches_;
    // Fingers that were down while the input was captured; hidden from the app until they lift.
    static inline std::vector<int> capturedFingers_;
    static inline bool captured_ = false;
    static inline const std::string empty_;
    static inline bool down_[static_cast<int>(Key::Count)] = {};
    static inline bool pressed_[static_cast<int>(Key::Count)] = {};
    static inline bool released_[static_cast<int>(Key::Count)] = {};
    static inline float scroll_ = 0;
    static inline Vec2 pointer_;
    static inline std::string text_;
    static inline MouseTouches mouse_;
};

}  // namespace engine
