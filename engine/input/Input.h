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
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int i) { return touches_[i]; }
    static const std::vector<Touch>& Touches() { return touches_; }
    static const Touch* FindTouch(int fingerId);
    static bool GetKey(Key k) { return down_[static_cast<int>(k)]; }
    static bool GetKeyDown(Key k) { return pressed_[static_cast<int>(k)]; }
    static bool GetKeyUp(Key k) { return released_[static_cast<int>(k)]; }
    // Pinch-like zoom from a mouse wheel: positive zooms in.
    static float ScrollDelta() { return scroll_; }
    static Vec2 PointerPosition() { return pointer_; }
    // Text typed this frame (UTF-8), for text fields.
    static const std::string& TextInput() { return text_; }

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
    static inline std::vector<Touch> touches_;
    static inline bool down_[static_cast<int>(Key::Count)] = {};
    static inline bool pressed_[static_cast<int>(Key::Count)] = {};
    static inline bool released_[static_cast<int>(Key::Count)] = {};
    static inline float scroll_ = 0;
    static inline Vec2 pointer_;
    static inline std::string text_;
};

}  // namespace engine
