#pragma once
// The running state of one tween or sequence. Owned by the manager (or by the sequence it was
// added to) and reused when recycling is on; handles tell reuse apart by the version.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenManager;

class TweenState {
public:
    enum class Kind { Tweener, Sequence };

    struct Item {
        double start = 0;
        std::shared_ptr<TweenState> tween;  // or else a callback
        std::function<void()> callback;
    };

    // Identity and settings.
    uint32_t version = 1;
    Kind kind = Kind::Tweener;
    TweenManager* manager = nullptr;
    double duration = 0;  // one loop
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    float overshoot = kDefaultOvershoot, amplitude = 1, period = 0;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::string id;
    const void* targetKey = nullptr;
    Ref<Object> target;  // liveness of the target, when it is an engine object
    Ref<Object> link;    // liveness of another object the tween depends on
    bool hasTarget = false, hasLink = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    TweenValue value;

    std::vector<Item> items;
    double lastInsert = 0;

    // Progress.
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;
    TweenState* parent = nullptr;
    double delayLeft = 0;
    double position = 0;  // time played, loops included, delay excluded
    int loop = 0;
    int stepFired = -1;    // the loop whose end was reached exactly and already reported
    double timeline = -1;  // sequences: last rendered position; -1 before the first render of a loop
    uint32_t restarts = 0;

    bool IsSequence() const { return kind == Kind::Sequence; }
    double TotalDuration() const;
    // False when the target or link was an engine object that has been destroyed.
    bool Alive() const;

    // Plays dt seconds of a top-level tween, delay first.
    void Advance(double dt);
    // Moves to a position (delay excluded); silent moves run no callbacks.
    void Goto(double to, bool silent = false);
    void Restart();
    // Jumps to the end, runs the completion and kills (when complete) or kills at once.
    void Kill(bool complete);
    // Kills without any callback: the target is gone or the tween failed.
    void Drop();
    // Back to a blank state for reuse, children included; returns the children for the pool.
    void Reset(std::vector<std::shared_ptr<TweenState>>& released);

private:
    void Startup();
    void Render(int loopIndex, double local, bool silent);
    void RenderTimeline(double from, double to, bool silent);
    void BeginLoop();
    void Rewind();
    void Finish(bool silent);
    void KillNow(bool runOnKill);
    float Progress(double t) const;
    static void Fire(const std::function<void()>& fn);
};

}  // namespace engine
