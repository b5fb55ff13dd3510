/*
 * Implements the handle's queries, controls and setters on top of a shared TweenState. Each call
 * first resolves the state through Live, or through Editable when the change could upset a
 * sequence's timeline, and does nothing if that yields null. Operations that can run the tween's
 * logic (Restart, Complete, Kill) go through the manager's Guard, while plain settings are written
 * straight to the state.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

// The version is read from state_, as the parameter has already been moved from; this relies on
// state_ being declared before version_.
TweenHandle::TweenHandle(std::shared_ptr<TweenState> state)
    : state_(std::move(state)), version_(state_ ? state_->version : 0) {}

// Holding the shared pointer keeps the memory valid but not the tween: a state whose version has
// moved on belongs to another use, and a killed one counts as gone at once, even before the
// manager removes it.
TweenState* TweenHandle::Live() const {
    return state_ && state_->version == version_ && !state_->killed ? state_.get() : nullptr;
}

// A lone tween passes even after it has started, so setters that must not change by then test
// started themselves.
TweenState* TweenHandle::Editable(const char* what) const {
    TweenState* s = Live();
    if (!s) return nullptr;
    if (s->nested || (s->IsSequence() && s->started)) {
        if (s->manager)
            s->manager->Write(LogLevel::Warning,
                              std::string("[Tweens] ") + what +
                                  " can't change on a tween inside a sequence or a running sequence");
        return nullptr;
    }
    return s;
}

bool TweenHandle::IsPlaying() const {
    TweenState* s = Live();
    return s && s->playing && !s->completed;
}

bool TweenHandle::IsComplete() const {
    TweenState* s = Live();
    return s && s->completed;
}

bool TweenHandle::IsSequence() const {
    TweenState* s = Live();
    return s && s->IsSequence();
}

double TweenHandle::Elapsed() const {
    TweenState* s = Live();
    return s ? s->position : 0;
}

double TweenHandle::Duration(bool includeLoops) const {
    TweenState* s = Live();
    if (!s) return 0;
    return includeLoops ? s->TotalDuration() : s->duration;
}

int TweenHandle::CompletedLoops() const {
    TweenState* s = Live();
    if (!s) return 0;
    // While running, loop is the count of loops behind it; once complete the total is reported,
    // and at least 1.
    return s->completed ? std::max(s->loops, 1) : s->loop;
}

void TweenHandle::Play() {
    if (TweenState* s = Editable("playing")) s->playing = true;
}

void TweenHandle::Pause() {
    if (TweenState* s = Editable("pausing")) s->playing = false;
}

void TweenHandle::Restart() {
    if (TweenState* s = Editable("restarting")) {
        if (s->manager) s->manager->Guard(*s, [s] { s->Restart(); });
    }
}

void TweenHandle::Complete() {
    TweenState* s = Editable("completing");
    if (!s || s->completed || !s->manager) return;
    s->manager->Guard(*s, [s] {
        // The target may have been destroyed since the last update, so this is checked before Goto
        // can write a value to it.
        if (!s->Alive()) {
            s->Drop();
            return;
        }
        s->delayLeft = 0;
        // An endless tween has no end to jump to, so it is cut at the end of the current loop:
        // with loop at 2, loops becomes 3. This has to come before TotalDuration is read.
        if (s->loops < 0) s->loops = s->loop + 1;
        s->playing = true;
        s->Goto(s->TotalDuration());
    });
}

void TweenHandle::Kill(bool complete) {
    TweenState* s = Live();
    if (!s) return;
    if (s->nested) {
        // Called just for its warning; a nested tween is left to its sequence.
        Editable("killing");
        return;
    }
    if (s->manager)
        s->manager->Guard(*s, [s, complete] { s->Kill(complete); });
    else
        s->Drop();
}

void TweenHandle::DoSetEase(Ease ease, float overshoot, float amplitude, float period) {
    if (TweenState* s = Live()) {
        s->ease = ease;
        // Dropping the custom curve lets a later choice of built-in ease replace an earlier
        // function.
        s->customEase = nullptr;
        s->overshoot = overshoot;
        s->amplitude = amplitude;
        s->period = period;
    }
}

void TweenHandle::DoSetEase(EaseFunction fn) {
    if (TweenState* s = Live()) s->customEase = std::move(fn);
}

void TweenHandle::DoSetDelay(double seconds) {
    if (TweenState* s = Editable("the delay")) {
        if (s->started) return;
        s->delay = seconds > 0 ? seconds : 0;
        // Kept equal to the delay, as the countdown hasn't begun yet.
        s->delayLeft = s->delay;
    }
}

void TweenHandle::DoSetLoops(int loops, const LoopType* type) {
    if (TweenState* s = Editable("the loops")) {
        if (s->started) return;
        // Any negative count becomes -1 and zero becomes 1, so -5 loops forever and 0 plays once.
        // Without a type, the loop type already set stays.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        if (type) s->loopType = *type;
    }
}

void TweenHandle::DoSetId(std::string id) {
    if (TweenState* s = Live()) s->id = std::move(id);
}

void TweenHandle::DoSetTarget(const void* key, Object* object) {
    if (TweenState* s = Live()) {
        s->targetKey = key;
        s->target = object;
        // True only for an engine object. A plain pointer still sets the key, so killing by target
        // finds the tween, but there is no object to watch.
        s->hasTarget = object != nullptr;
    }
}

void TweenHandle::DoSetLink(Object* object) {
    if (TweenState* s = Live()) {
        s->link = object;
        s->hasLink = object != nullptr;
    }
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (TweenState* s = Live()) s->unscaled = unscaled;
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (TweenState* s = Live()) s->autoKill = autoKill;
}

void TweenHandle::DoSetRelative(bool relative) {
    if (TweenState* s = Editable("relative")) {
        if (!s->started) s->relative = relative;
    }
}

// Each slot holds one function, so setting it again replaces the earlier one. This uses Live, so
// callbacks can still be changed on a nested or running tween.
void TweenHandle::DoSetCallback(Callback which, std::function<void()> fn) {
    TweenState* s = Live();
    if (!s) return;
    switch (which) {
        case Callback::Start:
            s->onStart = std::move(fn);
            break;
        case Callback::Update:
            s->onUpdate = std::move(fn);
            break;
        case Callback::StepComplete:
            s->onStepComplete = std::move(fn);
            break;
        case Callback::Complete:
            s->onComplete = std::move(fn);
            break;
        case Callback::Kill:
            s->onKill = std::move(fn);
            break;
    }
}

}  // namespace engine
