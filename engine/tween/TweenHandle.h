#pragma once
// A weak handle to a tween or sequence. It stays safe to use after the tween has finished or was
// killed (or its slot reused): it then reads as inactive and every call does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenState;

class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    // Complete but kept (auto-kill off).
    bool IsComplete() const;
    bool IsSequence() const;
    // Time played, loops included, delay excluded.
    double Elapsed() const;
    // One loop, or every loop (infinite when looping forever).
    double Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    void Play();
    void Pause();
    // Back to the start values, with the delay again.
    void Restart();
    // Jumps to the end and runs the completion (auto-kill then kills it).
    void Complete();
    void Kill(bool complete = false);

    bool operator==(const TweenHandle& o) const { return Live() && Live() == o.Live(); }

protected:
    explicit TweenHandle(std::shared_ptr<TweenState> state);
    TweenState* Live() const;
    // Settings that shape a sequence's timeline are fixed once it has taken the tween.
    TweenState* Editable(const char* what) const;

    void DoSetEase(Ease ease, float overshoot, float amplitude, float period);
    void DoSetEase(EaseFunction fn);
    void DoSetDelay(double seconds);
    void DoSetLoops(int loops, const LoopType* type);
    void DoSetId(std::string id);
    void DoSetTarget(const void* key, Object* object);
    void DoSetLink(Object* object);
    void DoSetUpdate(bool unscaled);
    void DoSetAutoKill(bool autoKill);
    void DoSetRelative(bool relative);
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Callback which, std::function<void()> fn);

    std::shared_ptr<TweenState> state_;
    uint32_t version_ = 0;

    friend class Sequence;
    friend class Tweens;
};

}  // namespace engine
