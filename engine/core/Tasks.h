#pragma once
// Work on a small pool of worker threads, finished on the main thread. A task's result is read on
// the main thread once it is done; routines can co_await it.
//
//   auto t = engine::Tasks::Run([] { return DecodePng(bytes); });
//   co_await *t;          // inside a routine; resumes on the main thread
//   auto& image = t->result();
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Routine.h"

namespace engine {

class TaskBase {
public:
    virtual ~TaskBase() = default;
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    bool Failed() const { return error_ != nullptr; }
    std::exception_ptr error() const { return error_; }
    WaitAwaiter operator co_await() const;

protected:
    friend class Tasks;
    std::atomic<bool> done_{false};
    std::exception_ptr error_;
};

template <class T>
class Task : public TaskBase {
public:
    const T& result() const { return *value_; }
    T& result() { return *value_; }
    bool HasResult() const { return value_.has_value(); }

private:
    friend class Tasks;
    std::optional<T> value_;
};

template <>
class Task<void> : public TaskBase {};

class Tasks {
public:
    // Queues fn on a worker. onDone (optional) runs on the main thread after it finishes.
    template <class F>
    static auto Run(F fn, std::function<void()> onDone = {}) {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<Task<R>>();
        Enqueue([task, fn = std::move(fn)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn();
                } else {
                    task->value_.emplace(fn());
                }
            } catch (...) {
                task->error_ = std::current_exception();
            }
        }, [task] { task->done_.store(true, std::memory_order_release); }, std::move(onDone));
        return task;
    }
    static int WorkerCount();
    // Blocks until every queued task has run (tests and shutdown).
    static void WaitIdle();

private:
    static void Enqueue(std::function<void()> work, std::function<void()> markDone, std::function<void()> onDone);
};

}  // namespace engine
