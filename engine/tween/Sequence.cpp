/*
 * Builds a sequence's timeline by adding items with a start time to the shared TweenState. The
 * public methods pick a position and go through Place or PlaceCallback, which ask Open whether the
 * content may still change. Two fields carry the layout between calls: duration is where the next
 * Append goes, lastInsert where the next Join goes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {
void Warn(TweenState* s, const std::string& message) {
    if (s && s->manager) s->manager->Write(LogLevel::Warning, "[Tweens] " + message);
}
}  // namespace

TweenState* Sequence::Open(const char* what) const {
    TweenState* s = Live();
    if (!s) return nullptr;
    if (s->started || s->nested) {
        Warn(s, std::string(what) + " ignored: the sequence is already playing or nested");
        return nullptr;
    }
    return s;
}

// With a duration of 3, appending a 2 second tween with a delay of 0.5 stores start 3.5 and raises
// the duration to 5.5. lastInsert stays 3, before the delay, so a Join lines up with the insertion
// point.
void Sequence::Place(double at, const TweenHandle& tween) {
    TweenState* s = Open("adding a tween");
    if (!s) return;
    TweenState* c = tween.Live();
    if (!c) {
        Warn(s, "a dead tween can't join a sequence");
        return;
    }
    // One parent at most, and never itself: the sequence holds a shared pointer to each item, so
    // self-insertion would be an ownership cycle.
    if (c->nested || c->started || c == s) {
        Warn(s, "a tween that is nested or already playing can't join a sequence");
        return;
    }
    if (c->manager != s->manager) {
        Warn(s, "a tween of another app can't join this sequence");
        return;
    }
    // The sequence drives it from now on; its delay becomes an offset on the timeline.
    c->nested = true;
    c->parent = s;
    // An endless child would make TotalDuration, and with it the sequence's duration, infinite.
    if (c->loops < 0) {
        Warn(s, "a tween inside a sequence can't loop forever; it plays once");
        c->loops = 1;
    }
    at = std::max(0.0, at);
    const double start = at + c->delay;
    c->delay = 0;
    c->delayLeft = 0;
    s->lastInsert = at;
    s->duration = std::max(s->duration, start + c->TotalDuration());
    s->items.push_back({start, tween.state_, nullptr});
}

void Sequence::PlaceCallback(double at, std::function<void()> fn) {
    TweenState* s = Open("adding a callback");
    if (!s) return;
    at = std::max(0.0, at);
    s->lastInsert = at;
    s->duration = std::max(s->duration, at);
    s->items.push_back({at, nullptr, std::move(fn)});
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // Live is only needed to read the position; Place does the checks and warnings.
    if (TweenState* s = Live()) Place(s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenState* s = Live()) Place(s->lastInsert, tween);
    return *this;
}

Sequence& Sequence::Insert(double at, const TweenHandle& tween) {
    Place(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (TweenState* s = Open("adding an interval")) {
        // Joining after an interval lands at its start: with a duration of 2, an interval of 1
        // leaves Join at 2 and Append at 3.
        s->lastInsert = s->duration;
        s->duration += std::max(0.0, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenState* s = Live()) PlaceCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> fn) {
    PlaceCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
