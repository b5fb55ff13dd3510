/*
 * Queues raw finger, key, wheel, text and pointer events, and replays them once a frame in
 * BeginFrame into the state that the getters read. Mouse calls also pass through mouse_, which
 * calls back into the Finger functions, so mouse gestures take the same queue as real touches.
 * touches_ holds the fingers of the frame, and appTouches_ is the filtered copy for the app,
 * rebuilt at the end of BeginFrame and whenever capture is set. A finger event that cannot show in
 * this frame goes back into queue_ for the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {

// The result points into appTouches_, so it holds only until that list is next rebuilt or cleared
// by SetCaptured, BeginFrame or Reset.
const Touch* Input::FindTouch(int fingerId) {
    for (auto& t : appTouches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::FingerDown(int f, Vec2 p) { queue_.push_back({RawEvent::Type::Down, f, p}); }
void Input::FingerMove(int f, Vec2 p) { queue_.push_back({RawEvent::Type::Move, f, p}); }
void Input::FingerUp(int f, Vec2 p) { queue_.push_back({RawEvent::Type::Up, f, p}); }
void Input::CancelAllFingers() { queue_.push_back({RawEvent::Type::Cancel}); }
void Input::KeyDown(Key k) {
    RawEvent e{RawEvent::Type::KeyDown};
    e.key = k;
    queue_.push_back(e);
}
void Input::KeyUp(Key k) {
    RawEvent e{RawEvent::Type::KeyUp};
    e.key = k;
    queue_.push_back(e);
}
void Input::Scroll(float d) {
    RawEvent e{RawEvent::Type::Scroll};
    e.amount = d;
    queue_.push_back(e);
}
void Input::MouseDown(MouseButton b, Vec2 p, bool ctrl) {
    // Runs before mouse_.Down picks a mode, so with no button holding the fingers it queues the
    // pointer position and no finger move.
    MouseMove(p);
    mouse_.Down(b, p, ctrl);
}
void Input::MouseMove(Vec2 p) {
    RawEvent e{RawEvent::Type::Pointer};
    e.position = p;
    queue_.push_back(e);
    mouse_.Move(p);
}
void Input::MouseUp(MouseButton b, Vec2 p) {
    // An Up event does not change pointer_ in BeginFrame, so the release position gets there
    // through this move.
    MouseMove(p);
    mouse_.Up(b, p);
}
void Input::MouseWheel(float notches) {
    Scroll(notches);
    // The pointer as it will be once the queued moves are applied.
    Vec2 at = pointer_;
    for (auto& e : queue_)
        if (e.type == RawEvent::Type::Pointer) at = e.position;
    mouse_.Wheel(notches, at);
}

// With a screen 1000 pixels high, y 200 becomes 800, and 800 becomes 200 again: the flip is its
// own inverse, so both directions share one formula.
Vec2 Input::ToBottomLeft(Vec2 p) { return {p.x, float(Screen::Height()) - p.y}; }
Vec2 Input::FromBottomLeft(Vec2 p) { return {p.x, float(Screen::Height()) - p.y}; }
// The bottom edge becomes the new origin, hence the added height: y 100 with height 50 on a 1000
// pixel screen gives 1000 - 150 = 850.
Rect Input::ToBottomLeft(const Rect& r) { return {r.x, float(Screen::Height()) - (r.y + r.height), r.width, r.height}; }

void Input::Text(const std::string& s) {
    RawEvent e{RawEvent::Type::Text};
    e.text = s;
    queue_.push_back(e);
}

void Input::SetCaptured(bool on) {
    captured_ = on;
    // BeginFrame repeats this call every frame, so fingers that land during the capture are added
    // too, and the search keeps an id from being listed twice. Turning capture off leaves the list
    // alone.
    if (on)
        for (const Touch& t : touches_)
            if (std::find(capturedFingers_.begin(), capturedFingers_.end(), t.fingerId) == capturedFingers_.end())
                capturedFingers_.push_back(t.fingerId);
    UpdateAppTouches();
}

void Input::UpdateAppTouches() {
    appTouches_.clear();
    if (captured_) return;
    for (const Touch& t : touches_)
        if (std::find(capturedFingers_.begin(), capturedFingers_.end(), t.fingerId) == capturedFingers_.end())
            appTouches_.push_back(t);
}

void Input::BeginFrame() {
    // Touches that ended last frame go; the rest become stationary until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Must follow the erase above: a finger that ended last frame is then gone from touches_, its
    // id is forgotten, and a new press with the same id can reach the app once capture is off.
    capturedFingers_.erase(std::remove_if(capturedFingers_.begin(), capturedFingers_.end(),
                                          [](int f) {
                                              for (const Touch& t : touches_)
                                                  if (t.fingerId == f) return false;
                                              return true;
                                          }),
                           capturedFingers_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    std::fill(std::begin(released_), std::end(released_), false);
    scroll_ = 0;
    text_.clear();
    // Must run before the queue is taken, so that the wheel finger moves and lifts it queues apply
    // in this same frame. Unscaled time lets the wheel go idle even at a time scale of 0.
    mouse_.Frame(Time::UnscaledNow());

    // Taken out whole because the loop below pushes held-back events into queue_ while it walks
    // the old ones.
    auto events = std::move(queue_);
    queue_.clear();
    // A finger shows one phase change a frame: once one of its events waits for the next frame,
    // so do the ones after it.
    std::vector<int> deferred;
    auto defer = [&](const RawEvent& e) {
        queue_.push_back(e);
        if (std::find(deferred.begin(), deferred.end(), e.finger) == deferred.end()) deferred.push_back(e.finger);
    };
    for (auto& e : events) {
        const bool fingerEvent =
            e.type == RawEvent::Type::Down || e.type == RawEvent::Type::Move || e.type == RawEvent::Type::Up;
        // Keeps each finger's events in order. For Down, Up, Down queued together, the first frame
        // shows Began and holds back the other two, the second shows Ended and holds back the last
        // Down, and the third shows Began again.
        if (fingerEvent && std::find(deferred.begin(), deferred.end(), e.finger) != deferred.end()) {
            queue_.push_back(e);
            continue;
        }
        Touch* t = nullptr;
        for (auto& x : touches_)
            if (x.fingerId == e.finger) t = &x;
        switch (e.type) {
            case RawEvent::Type::Down:
                // A finger that lifted (or was cancelled) this frame presses again in the next.
                if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
                    defer(e);
                    break;
                }
                // A repeated Down for a finger that is already on the screen is dropped, so its
                // start position and phase stay.
                if (t) break;
                touches_.push_back({});
                t = &touches_.back();
                *t = Touch{e.finger, TouchPhase::Began, e.position, {}, e.position,
                           e.finger >= MouseTouches::kWheelFinger0};
                if (e.finger == 0) pointer_ = e.position;
                break;
            case RawEvent::Type::Move:
                if (!t || t->phase == TouchPhase::Ended) break;
                // Summed because several moves can arrive in one frame: from x 10, moves to 14 and
                // then 20 give 4 + 6 = 10.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame keeps Began, or the app would miss its start; the
                // movement still shows in deltaPosition.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (e.finger == 0) pointer_ = e.position;
                break;
            case RawEvent::Type::Up:
                if (!t) break;
                if (t->phase == TouchPhase::Began) {  // a tap within one frame still shows its Began
                    defer(e);
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                break;
            case RawEvent::Type::Cancel:
                for (auto& x : touches_) x.phase = TouchPhase::Canceled;
                // Finger events held back so far happened before the cancel.
                queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                            [](const RawEvent& q) {
                                                return q.type == RawEvent::Type::Down ||
                                                       q.type == RawEvent::Type::Move || q.type == RawEvent::Type::Up;
                                            }),
                             queue_.end());
                // Nothing is held back any more, so a new finger pressed after the cancel can
                // begin in this same frame.
                deferred.clear();
                break;
            case RawEvent::Type::KeyDown:
                // Only the change from up to down counts, so repeated KeyDown events of a held key
                // do not press it again. A down and an up in one frame set both pressed_ and
                // released_, and leave down_ false.
                if (!down_[static_cast<int>(e.key)]) pressed_[static_cast<int>(e.key)] = true;
                down_[static_cast<int>(e.key)] = true;
                break;
            case RawEvent::Type::KeyUp:
                if (down_[static_cast<int>(e.key)]) released_[static_cast<int>(e.key)] = true;
                down_[static_cast<int>(e.key)] = false;
                break;
            case RawEvent::Type::Scroll: scroll_ += e.amount; break;
            case RawEvent::Type::Text: text_ += e.text; break;
            case RawEvent::Type::Pointer: pointer_ = e.position; break;
        }
    }
    // Setting the same value again is not idle: it marks the fingers that landed this frame if
    // capture is on, and rebuilds appTouches_ either way.
    SetCaptured(captured_);
}

void Input::Reset() {
    queue_.clear();
    touches_.clear();
    appTouches_.clear();
    capturedFingers_.clear();
    captured_ = false;
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    std::fill(std::begin(released_), std::end(released_), false);
    scroll_ = 0;
    pointer_ = {};
    text_.clear();
    // This also returns the mouse touch settings to their defaults, so custom ones must be set
    // again after a Reset.
    mouse_.Reset();
}

bool Input::KeyFromName(const std::string& name, Key& out) {
    static const struct {
        const char* name;
        Key key;
    } kNamed[] = {{"back", Key::Back}, {"f12", Key::F12},     {"enter", Key::Enter}, {"space", Key::Space},
                  {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
                  {"0", Key::Digit0},  {"plus", Key::Plus},   {"minus", Key::Minus}};
    for (const auto& k : kNamed)
        if (name == k.name) {
            out = k.key;
            return true;
        }
    // Letter does no range check of its own, so it is made here. It relies on A to Z standing in
    // order in Key: "c" gives Key::A + 2, which is Key::C.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        out = Letter(name[0]);
        return true;
    }
    return false;
}

}  // namespace engine
