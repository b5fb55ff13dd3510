#pragma once
// A typed multicast event. Handlers may be added or removed while the event is being raised:
// a handler removed during raising is not called afterwards, one added is called from the next raise.
// Listeners belong to the object that holds the event: a copy starts empty and assigning keeps the
// target's own listeners, so a cloned component never calls back into its original's listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventHandlerId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventHandlerId Add(Handler handler) {
        auto e = std::make_shared<Entry>(Entry{++lastId_, std::move(handler), true});
        entries_.push_back(e);
        return e->id;
    }
    void Remove(EventHandlerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return;
            }
        }
    }
    void RemoveAll() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        EventHandlerId id;
        Handler fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    EventHandlerId lastId_ = 0;
};

}  // namespace engine
