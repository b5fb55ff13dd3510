/*
 * Owns the tween states, steps them and recycles them. Create puts a state into active_, Update
 * advances the top-level ones, and killed entries stay in the list until Compact hands them to
 * Release, which resets them and may return them to pool_. Removal waits until no update is
 * running and busy_ is zero, so loops over active_ keep valid indices while callbacks create or
 * kill tweens. Nested tweens are in the list too but are skipped, as their sequence drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

TweenManager::TweenManager(App* app, const TweenSettings& settings) : app_(app), settings_(settings) {
    Reserve();
}

TweenManager::~TweenManager() {
    // Handles outlive the manager; they read every tween as gone.
    std::vector<std::shared_ptr<TweenState>> top;
    // Only top-level states are collected, since a sequence resets its own children. All are
    // dropped before the first is reset, and top keeps them alive meanwhile.
    for (auto& s : active_)
        if (!s->nested) top.push_back(s);
    for (auto& s : top) s->Drop();
    for (auto& s : top) {
        released_.clear();
        s->Reset(released_);
    }
    active_.clear();
    pool_.clear();
    released_.clear();
}

void TweenManager::Apply(const TweenSettings& settings) {
    settings_ = settings;
    Reserve();
}

void TweenManager::Reserve() {
    const size_t room = settings_.tweenCapacity + settings_.sequenceCapacity;
    active_.reserve(room);
    if (!settings_.recycle) {
        pool_.clear();
        return;
    }
    pool_.reserve(room);
    // Live states count towards the room: with capacities of 200 and 50 and 10 states live, the
    // pool is filled to 240. A pool that is already larger isn't trimmed.
    while (pool_.size() + liveTweens_ + liveSequences_ < room) {
        pool_.push_back(std::make_shared<TweenState>());
        pool_.back()->manager = this;
    }
}

void TweenManager::Write(LogLevel level, std::string_view message) const {
    if (level >= settings_.logLevel) Log::Write(level, message);
}

std::shared_ptr<TweenState> TweenManager::Create(TweenState::Kind kind) {
    std::shared_ptr<TweenState> s;
    if (settings_.recycle && !pool_.empty()) {
        s = std::move(pool_.back());
        pool_.pop_back();
    } else {
        s = std::make_shared<TweenState>();
    }
    s->manager = this;
    s->kind = kind;
    // A sequence starts out linear, so the default ease doesn't bend the timeline on top of its
    // children's own curves.
    s->ease = kind == TweenState::Kind::Sequence ? Ease::Linear : settings_.defaultEase;
    s->loopType = settings_.defaultLoopType;
    s->unscaled = settings_.defaultUnscaled;

    size_t& live = kind == TweenState::Kind::Sequence ? liveSequences_ : liveTweens_;
    size_t& cap = kind == TweenState::Kind::Sequence ? settings_.sequenceCapacity : settings_.tweenCapacity;
    // cap refers into settings_, so the raise lasts until Apply replaces the settings. Going past
    // 200 raises it to 400; a capacity of 0 doubles to 0, so the live count takes over and gives
    // 1.
    if (++live > cap) {
        size_t raised = std::max<size_t>(cap * 2, live);
        Write(LogLevel::Warning,
              std::string("[Tweens] more ") + (kind == TweenState::Kind::Sequence ? "sequences" : "tweens") +
                  " than the capacity of " + std::to_string(cap) + "; raised to " + std::to_string(raised));
        cap = raised;
    }
    active_.push_back(s);
    return s;
}

void TweenManager::Update(double scaled, double unscaled) {
    // A callback that calls Update again gets nothing, so no tween is stepped twice in one frame.
    if (updating_) return;
    updating_ = true;
    // Tweens created during this step start with the next one.
    const size_t n = active_.size();
    // Goes by index because a callback may create a tween, and growing active_ would invalidate
    // iterators.
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = active_[i].get();
        if (s->killed || s->nested || !s->playing || s->completed) continue;
        if (!s->Alive()) {
            if (!settings_.safeMode)
                Write(LogLevel::Warning, "[Tweens] the target of a tween was destroyed; tween dropped");
            s->Drop();
            continue;
        }
        const double dt = s->unscaled ? unscaled : scaled;
        Guard(*s, [&] { s->Advance(dt); });
    }
    updating_ = false;
    if (busy_ == 0) Compact();
}

// Drops just the tween that failed; the others carry on.
void TweenManager::Failed(TweenState& s, std::string_view what) {
    Write(LogLevel::Error, std::string("[Tweens] a tween failed and was dropped: ") + std::string(what));
    s.Drop();
}

// Keeps the survivors in their order: a list of A, killed B and C becomes A and C. Dead states are
// set aside and released only after the resize, when the list is whole again.
void TweenManager::Compact() {
    // Nested entries leave first: their sequence owns them, and releasing it resets them.
    std::vector<std::shared_ptr<TweenState>> dead;
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        auto& s = active_[r];
        if (s->nested) continue;
        if (s->killed) {
            dead.push_back(std::move(s));
        } else {
            if (w != r) active_[w] = std::move(s);
            ++w;
        }
    }
    active_.resize(w);
    for (auto& s : dead) Release(std::move(s));
}

// Goes down through the items, so a sequence of two tweens takes one off the sequence count and
// two off the tween count. The test for zero keeps the unsigned counters from wrapping.
void TweenManager::Uncount(const TweenState& s) {
    size_t& live = s.IsSequence() ? liveSequences_ : liveTweens_;
    if (live > 0) --live;
    for (auto& it : s.items)
        if (it.tween) Uncount(*it.tween);
}

void TweenManager::Release(std::shared_ptr<TweenState> s) {
    // Has to come before Reset, while the items still list the children. Reset then gathers those
    // in released_, and the state itself joins them on the way to the pool.
    Uncount(*s);
    released_.clear();
    s->Reset(released_);
    released_.push_back(std::move(s));
    if (settings_.recycle)
        for (auto& r : released_) pool_.push_back(std::move(r));
    released_.clear();
}

// Counts and kills the top-level matches. During an update or a guarded call the entries are only
// marked and stay for a later Compact.
template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    int count = 0;
    // Tweens created by the callbacks of those being killed are left alone.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = active_[i].get();
        if (s->killed || s->nested || !pred(*s)) continue;
        ++count;
        Guard(*s, [&] { s->Kill(complete); });
    }
    if (!updating_ && busy_ == 0) Compact();
    return count;
}

int TweenManager::KillTarget(const void* key, bool complete) {
    // Stops a null key from matching tweens whose own key is null.
    if (!key) return 0;
    return KillWhere([key](const TweenState& s) { return s.targetKey == key; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    // Tweens without an id never match, so an empty id kills nothing.
    return KillWhere([id](const TweenState& s) { return !s.id.empty() && s.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenState&) { return true; }, complete);
}

int TweenManager::CountTarget(const void* key) const {
    if (!key) return 0;
    int n = 0;
    for (auto& s : active_)
        if (!s->killed && !s->nested && s->targetKey == key) ++n;
    return n;
}

int TweenManager::CountId(std::string_view id) const {
    int n = 0;
    for (auto& s : active_)
        if (!s->killed && !s->nested && !s->id.empty() && s->id == id) ++n;
    return n;
}

// The size of active_ would be too high, as it includes nested tweens and killed ones that still
// await Compact.
size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto& s : active_)
        if (!s->killed && !s->nested) ++n;
    return n;
}

}  // namespace engine
