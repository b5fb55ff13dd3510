#pragma once
// The fluent settings shared by Tween and Sequence; each returns the handle for chaining.
#include <string>
#include <type_traits>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

template <class Self>
class TweenBase : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease) {
        return Do([&] { DoSetEase(ease, kDefaultOvershoot, 1, 0); });
    }
    // Back curves: how far past the end they swing.
    Self& SetEase(Ease ease, float overshoot) {
        return Do([&] { DoSetEase(ease, overshoot, 1, 0); });
    }
    // Elastic curves.
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Do([&] { DoSetEase(ease, kDefaultOvershoot, amplitude, period); });
    }
    Self& SetEase(EaseFunction fn) {
        return Do([&] { DoSetEase(std::move(fn)); });
    }
    Self& SetDelay(double seconds) {
        return Do([&] { DoSetDelay(seconds); });
    }
    // -1 loops forever.
    Self& SetLoops(int loops) {
        return Do([&] { DoSetLoops(loops, nullptr); });
    }
    Self& SetLoops(int loops, LoopType type) {
        return Do([&] { DoSetLoops(loops, &type); });
    }
    Self& SetId(std::string id) {
        return Do([&] { DoSetId(std::move(id)); });
    }
    // What Tweens::Kill(target) finds the tween by. An engine object is also watched: once it is
    // destroyed the tween is dropped without running.
    template <class T>
    Self& SetTarget(T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            DoSetTarget(TweenTargetKey(target), target);
        else
            DoSetTarget(TweenTargetKey(target), nullptr);
        return self();
    }
    // Ties the tween's life to an object without making it the target.
    template <class T>
    requires std::is_base_of_v<Object, T> Self& SetLink(T* object) {
        DoSetLink(object);
        return self();
    }
    // Unscaled time ignores the time scale.
    Self& SetUpdate(bool unscaled) {
        return Do([&] { DoSetUpdate(unscaled); });
    }
    // Off: the tween stays after completing, to be restarted or killed by hand.
    Self& SetAutoKill(bool autoKill) {
        return Do([&] { DoSetAutoKill(autoKill); });
    }
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Do([&] { DoSetRelative(relative); });
    }

    Self& OnStart(std::function<void()> fn) {
        return Do([&] { DoSetCallback(Callback::Start, std::move(fn)); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Do([&] { DoSetCallback(Callback::Update, std::move(fn)); });
    }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Do([&] { DoSetCallback(Callback::StepComplete, std::move(fn)); });
    }
    // At the natural end, or when killed with complete.
    Self& OnComplete(std::function<void()> fn) {
        return Do([&] { DoSetCallback(Callback::Complete, std::move(fn)); });
    }
    // On any kill that is not a drop for a destroyed target, and after completing.
    Self& OnKill(std::function<void()> fn) {
        return Do([&] { DoSetCallback(Callback::Kill, std::move(fn)); });
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F>
    Self& Do(F&& f) {
        f();
        return self();
    }
};

}  // namespace engine
