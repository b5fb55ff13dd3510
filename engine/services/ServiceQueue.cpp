#include "engine/services/ServiceQueue.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Item {
    uint64_t seq;
    int64_t frame;  // frame it was posted in; never delivered in that frame
    double due;     // unscaled time
    std::function<void()> fn;
};

struct State {
    std::recursive_mutex mutex;
    std::vector<Item> items;
    uint64_t seq = 0;
    std::weak_ptr<int> attached;  // lives as long as the hook of the current App
};

State& S() {
    static State s;
    return s;
}

void Deliver() {
    State& s = S();
    const int64_t frame = Time::FrameCount();
    const double now = Time::UnscaledNow();
    std::vector<Item> ready;
    {
        std::lock_guard lock(s.mutex);
        auto split = std::stable_partition(s.items.begin(), s.items.end(), [&](const Item& i) {
            return !(i.frame < frame && i.due <= now + 1e-9);
        });
        ready.assign(std::make_move_iterator(split), std::make_move_iterator(s.items.end()));
        s.items.erase(split, s.items.end());
    }
    std::sort(ready.begin(), ready.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& i : ready) i.fn();
}

// The token is owned by the hook; when the App goes, its hooks go, and the token's deleter drops
// the work that App left behind.
void AttachLocked(State& s) {
    if (!s.attached.expired()) return;
    App* app = App::Current();
    if (!app) return;
    std::shared_ptr<int> token(new int(0), [](int* p) {
        delete p;
        State& st = S();
        std::lock_guard lock(st.mutex);
        st.items.clear();
    });
    s.attached = token;
    app->AddHook(FrameSlot::Input, [token] { Deliver(); });
}

}  // namespace

void ServiceQueue::Post(std::function<void()> fn, double delaySeconds) {
    if (!fn) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    AttachLocked(s);
    s.items.push_back({++s.seq, Time::FrameCount(), Time::UnscaledNow() + std::max(0.0, delaySeconds), std::move(fn)});
}

size_t ServiceQueue::Pending() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.items.size();
}

void ServiceQueue::Clear() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.items.clear();
}

}  // namespace engine
