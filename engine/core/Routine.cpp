/*
 * Turns each co_await into a WaitSpec stored in the awaiting routine's shared state, which the
 * scheduler polls to decide when to resume it. The Wait functions build a spec, and await_suspend
 * stamps it with the current frame. A Routine owns its coroutine frame until Release gives it
 * away.
 */
#include "engine/core/Routine.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed first, since nothing else would free it once h_ is
        // overwritten.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
    auto& sched = App::Get().routines();
    RoutineHandle started = sched.Start(std::move(*self), sched.CurrentOwner());
    child = started.state();
    // Returning false from await_suspend resumes the parent in the same call, so a child that
    // never waits costs no frame.
    if (!child || child->done) return false;  // finished without waiting: carry on at once
    auto& w = parent.promise().state->wait;
    w = WaitSpec{};
    w.kind = WaitSpec::Kind::Routine;
    w.child = child;
    w.frame = Time::FrameCount();
    return true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    auto& w = h.promise().state->wait;
    w = WaitSpec{};
    w.kind = WaitSpec::Kind::Routine;
    w.child = child;
    w.frame = Time::FrameCount();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    spec.frame = Time::FrameCount();
    // The target arrives as a duration and becomes a deadline here: Seconds(0.5) awaited at time
    // 10 gives 10.5.
    if (spec.kind == WaitSpec::Kind::Seconds) spec.target += Time::Now();
    if (spec.kind == WaitSpec::Kind::RealSeconds) spec.target += Time::UnscaledNow();
    h.promise().state->wait = std::move(spec);
}

namespace {
WaitSpec Spec(WaitSpec::Kind k) {
    WaitSpec w;
    w.kind = k;
    return w;
}
}  // namespace

namespace Wait {
WaitAwaiter Frame() { return WaitAwaiter{Spec(WaitSpec::Kind::Frame)}; }
WaitAwaiter EndOfFrame() { return WaitAwaiter{Spec(WaitSpec::Kind::EndOfFrame)}; }
WaitAwaiter Seconds(double s) {
    WaitSpec w = Spec(WaitSpec::Kind::Seconds);
    w.target = s;
    return WaitAwaiter{std::move(w)};
}
WaitAwaiter RealSeconds(double s) {
    WaitSpec w = Spec(WaitSpec::Kind::RealSeconds);
    w.target = s;
    return WaitAwaiter{std::move(w)};
}
WaitAwaiter UntilFn(std::function<bool()> predicate) {
    WaitSpec w = Spec(WaitSpec::Kind::Until);
    w.predicate = std::move(predicate);
    return WaitAwaiter{std::move(w)};
}
}  // namespace Wait

}  // namespace engine
