#pragma once
// Routines: C++20 coroutines that resume across frames.
//
//   engine::Routine Blink(Light* l) {
//       for (;;) { l->Toggle(); co_await engine::Wait::Seconds(0.5f); }
//   }
//   component->StartRoutine(Blink(light));
//
// Starting a routine runs it to its first wait in the same call. Frame, Seconds and Until waits are
// first checked on the next frame's routine phase; EndOfFrame resumes after rendering. A routine
// owned by a component stops when that component is destroyed or its node leaves the active
// hierarchy. An exception inside a routine is logged and ends that routine only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine is waiting for.
struct WaitSpec {
    enum class Kind { None, Frame, EndOfFrame, Seconds, RealSeconds, Until, Routine };
    Kind kind = Kind::None;
    int64_t frame = 0;     // frame in which the wait began
    double target = 0;     // time to reach (Seconds, RealSeconds)
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
};

class Routine;

// Shared between the scheduler, the coroutine and handles.
struct RoutineState {
    uint64_t id = 0;
    std::coroutine_handle<> handle;
    WaitSpec wait;
    bool done = false;
    bool stopRequested = false;
    bool running = false;
    std::exception_ptr error;
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine starts it (with the awaiting routine's owner) and waits for it to finish.
    struct Awaiter {
        Routine* self;
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{this, nullptr}; }

private:
    Handle h_;
};

// A started routine, for stopping it or asking whether it finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Valid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return !state_ || state_->done; }
    uint64_t id() const { return state_ ? state_->id : 0; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    struct Awaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return !child || child->done; }
        void await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<RoutineState> state_;
};

// An awaitable that parks the routine with a wait spec; the scheduler decides when to resume.
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter Frame();
WaitAwaiter EndOfFrame();
// Scaled game time.
WaitAwaiter Seconds(double seconds);
// Unscaled (real) time.
WaitAwaiter RealSeconds(double seconds);
// The same wait from a plain function that builds an awaitable (not inside a co_await expression),
// where the predicate may capture anything.
WaitAwaiter UntilFn(std::function<bool()> predicate);

// Checked from the next frame on, once per frame.
//
// g++ 12 destroys a lambda temporary written inside a co_await expression twice, which corrupts any
// capture with a destructor (a shared_ptr, a string). A temporary predicate must therefore capture
// only trivially destructible values (references, pointers, numbers); anything else goes into a
// named local first: `auto ready = [sp] { ... }; co_await Wait::Until(ready);`.
template <class F>
WaitAwaiter Until(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a temporary predicate inside co_await may only capture trivially destructible values "
                  "(g++ 12 destroys it twice); name it in a local first");
    return UntilFn(std::function<bool()>(std::forward<F>(predicate)));
}
template <class F>
WaitAwaiter While(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "a temporary predicate inside co_await may only capture trivially destructible values "
                  "(g++ 12 destroys it twice); name it in a local first");
    std::function<bool()> p(std::forward<F>(predicate));
    return UntilFn([p = std::move(p)] { return !p(); });
}
}  // namespace Wait

}  // namespace engine
