#pragma once
// Touches and keys of the current frame. Positions are screen pixels from the top-left corner.
// Backends and tests feed raw events; the App's input slot turns them into this frame's state.
// The mouse is finger 0.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    Vec2 startPosition;
};

enum class Key { Back, F12, Enter, Space, Left, Right, Up, Down, Count };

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
    // Pinch-like zoom from a mouse wheel: positive zooms in.
    static float ScrollDelta() { return captured_ ? 0 : scroll_; }
    static Vec2 PointerPosition() { return pointer_; }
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
    static void Text(const std::string& utf8);

    // Called once per frame in the input slot.
    static void BeginFrame();
    static void Reset();

private:
    struct RawEvent {
        enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, Scroll, Text } type;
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
};

}  // namespace engine
