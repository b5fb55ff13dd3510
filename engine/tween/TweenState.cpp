/*
 * Plays one tween or sequence by turning elapsed seconds into a loop number and a fraction of that
 * loop, then easing the fraction into a value for the setter or a position for the nested items.
 * Advance uses up the delay and calls Goto, which starts the tween on first use, walks over the
 * loop ends it passes, renders, and finishes at the total time. Callbacks run in the middle of
 * this and may kill or restart the tween, so killed and the restarts counter are checked again
 * before the state is changed further.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Frame times add up with rounding error; a tween this close to its end has ended.
constexpr double kEps = 1e-9;
// More loop ends than this in one step are skipped rather than played one by one.
constexpr long kMaxLoopSteps = 10000;
}  // namespace

// Endless tweens get infinity, so no finite position reaches their end. A loop count of 0 plays
// once; 0.5 seconds with 3 loops gives 1.5.
double TweenState::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

// An object waiting for its end-of-frame destruction counts as gone already.
bool TweenState::Alive() const {
    auto ok = [](const Ref<Object>& r) { return r && !r->pendingDestroy(); };
    return (!hasTarget || ok(target)) && (!hasLink || ok(link));
}

void TweenState::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    // A callback may replace itself on its own tween; run a copy.
    auto copy = fn;
    copy();
}

// Only the input is clamped: an ease may return less than 0 or more than 1, which is how overshoot
// reaches the setter.
float TweenState::Progress(double t) const {
    float x = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return customEase ? customEase(x) : EaseValue(ease, x, overshoot, amplitude, period);
}

void TweenState::Advance(double dt) {
    if (killed || !playing || completed) return;
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > kEps) return;
        // Time left over from the delay is played in the same step: 0.1 of delay and a dt of 0.25
        // leave 0.15. The max covers a remainder just above zero.
        dt = std::max(0.0, -delayLeft);
        delayLeft = 0;
    }
    Goto(position + dt);
}

void TweenState::Startup() {
    started = true;
    if (IsSequence()) {
        // RenderTimeline plays items in this order; the stable sort keeps items with equal starts
        // in the order they were added.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.start < b.start; });
    } else {
        std::visit(
            [this](auto& ch) {
                using C = std::decay_t<decltype(ch)>;
                if constexpr (!std::is_same_v<C, std::monostate>) {
                    // The start is read when play begins, not at creation, so a delayed tween
                    // leaves from the value of that moment.
                    if (ch.getter) ch.start = ch.getter();
                    // A relative end is an offset: start 2 and end 3 become end 5, change 3.
                    // Startup runs once per use, so a restart doesn't add the offset twice.
                    if (relative) ch.end = ch.start + ch.end;
                    ch.change = ch.end - ch.start;
                }
            },
            value);
    }
}

void TweenState::Goto(double to, bool silent) {
    if (killed) return;
    if (!started) {
        Startup();
        if (!silent) Fire(onStart);
        if (killed) return;
    }
    const double total = TotalDuration();
    to = std::max(0.0, to);
    if (to >= total - kEps) to = total;

    // This also keeps the divisions by duration below away from zero, and ends an endless tween
    // that has no length.
    if (duration <= kEps) {
        // Nothing to play: the end at once.
        loop = 0;
        position = 0;
        Render(0, 1, silent);
        if (!killed) Finish(silent);
        return;
    }

    if (to < position - kEps) {
        // Played backwards by a sequence: no step or completion events.
        completed = false;
        long idx = static_cast<long>(std::floor((to + kEps) / duration));
        if (loops >= 0) idx = std::min<long>(idx, std::max(loops, 1) - 1);
        double local = to - idx * duration;
        // A boundary belongs to the loop before it here too: with one-second loops, going back to
        // 2.0 gives index 2 and local 0, which becomes the end of loop 1.
        if (idx > 0 && local <= kEps) {
            --idx;
            local = duration;
        }
        loop = static_cast<int>(idx);
        stepFired = -1;
        position = to;
        Render(loop, std::clamp(local / duration, 0.0, 1.0), silent);
        return;
    }

    // A loop owns its end: landing exactly on a boundary shows the loop's end value and counts
    // the step; the next loop begins with the next step.
    long target = to >= total ? std::max(loops, 1) - 1
                              : std::max(0L, static_cast<long>(std::ceil((to - kEps) / duration)) - 1);
    // From loop 0 to target 50000 the walk begins at 49999, so a single loop end is played and
    // reported.
    if (target - loop > kMaxLoopSteps) loop = static_cast<int>(target - 1);
    // A restart inside a callback changes the counter; going on would overwrite the fresh position
    // with the old one.
    const uint32_t gen = restarts;
    while (loop < target) {
        // When the last step landed exactly on this loop's end, it was already shown and reported,
        // so only the move to the next loop remains.
        if (stepFired != loop) {
            Render(loop, 1, silent);
            if (killed || gen != restarts) return;
            if (!silent) Fire(onStepComplete);
            if (killed || gen != restarts) return;
        }
        ++loop;
        BeginLoop();
    }
    position = to;
    double local = std::clamp(to - loop * duration, 0.0, duration);
    Render(loop, local / duration, silent);
    if (killed || gen != restarts) return;
    if (to >= total) {
        Finish(silent);
    } else if (local >= duration - kEps && stepFired != loop) {
        // Set before the callback, so that a Restart inside it can clear the mark. The last loop's
        // step is reported by Finish instead.
        stepFired = loop;
        if (!silent) Fire(onStepComplete);
    }
}

void TweenState::Render(int loopIndex, double t, bool silent) {
    // Odd loops of a yoyo run backwards: loop 1 at 0.25 shows 0.75.
    const bool backward = loopType == LoopType::Yoyo && (loopIndex & 1);
    const double pt = backward ? 1 - t : t;
    if (IsSequence()) {
        // Linear timelines stay in double so items land on their exact times.
        const bool linear = !customEase && ease == Ease::Linear;
        const double eased = linear ? std::clamp(pt, 0.0, 1.0) : static_cast<double>(Progress(pt));
        // An overshooting ease must not push a sequence outside its own timeline, unlike a plain
        // value.
        double pos = duration * std::clamp(eased, 0.0, 1.0);
        if (pt >= 1) pos = duration;
        RenderTimeline(timeline, pos, silent);
    } else {
        const float p = Progress(pt);
        std::visit(
            [&](auto& ch) {
                using C = std::decay_t<decltype(ch)>;
                if constexpr (!std::is_same_v<C, std::monostate>) {
                    auto base = ch.start;
                    // Each loop begins where the one before ended: from 0 to 10, loop 2 has base
                    // 20 and shows 25 halfway.
                    if (loopType == LoopType::Incremental && loopIndex > 0)
                        base = base + ch.change * static_cast<float>(loopIndex);
                    if (ch.setter) ch.setter(base + ch.change * p);
                }
            },
            value);
    }
    if (!silent && !killed) Fire(onUpdate);
}

void TweenState::RenderTimeline(double from, double to, bool silent) {
    const bool forward = to >= from;
    const size_t n = items.size();
    for (size_t k = 0; k < n; ++k) {
        Item& it = items[forward ? k : n - 1 - k];
        if (it.tween) {
            TweenState& c = *it.tween;
            // A child whose start isn't reached stays untouched, so its getter isn't read too
            // early.
            if (c.killed || (!c.started && to < it.start) || !c.Alive()) continue;
            const double end = c.TotalDuration();
            const double local = std::clamp(to - it.start, 0.0, end);
            // Children already in place are skipped, but one standing at its end without having
            // completed still gets its Goto.
            if (c.started && local == c.position && (c.completed || local < end)) continue;
            c.Goto(local, silent);
        } else if (!silent && it.callback) {
            // The range leaves out from and includes to, so a callback at 2 runs once for steps 1
            // to 2 and 2 to 3. The initial -1 lets a callback at 0 run.
            bool crossed =
                forward ? (from < it.start && it.start <= to) : (to <= it.start && it.start < from);
            if (crossed) Fire(it.callback);
        }
        if (killed) return;
    }
    timeline = to;
}

void TweenState::BeginLoop() {
    if (!IsSequence() || loopType == LoopType::Yoyo) return;
    // Last to first, so when several children drive one value the earliest child's start value is
    // written last. A yoyo skips this because it plays back from where the children stand.
    for (size_t k = items.size(); k-- > 0;)
        if (items[k].tween) items[k].tween->Rewind();
    timeline = -1;
}

void TweenState::Rewind() {
    if (!started || killed) return;
    completed = false;
    loop = 0;
    stepFired = -1;
    position = 0;
    if (IsSequence()) {
        for (size_t k = items.size(); k-- > 0;)
            if (items[k].tween) items[k].tween->Rewind();
        timeline = -1;
    } else if (Alive()) {
        // Writes the stored start value back without callbacks; the getter isn't read again.
        Render(0, 0, true);
    }
}

void TweenState::Finish(bool silent) {
    completed = true;
    const uint32_t gen = restarts;
    if (!silent) {
        Fire(onStepComplete);
        if (killed || gen != restarts) return;
        Fire(onComplete);
        if (killed || gen != restarts) return;
    }
    // Nested tweens stay, since their sequence may play them again.
    if (!nested && autoKill) KillNow(true);
}

void TweenState::Restart() {
    if (killed) return;
    // Tells a Goto or Finish further up the call stack to stop.
    ++restarts;
    Rewind();
    completed = false;
    playing = true;
    loop = 0;
    stepFired = -1;
    position = 0;
    timeline = -1;
    delayLeft = delay;
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    const bool alive = Alive();
    if (complete && alive && !completed) {
        delayLeft = 0;
        // An endless tween gets an end, that of its current loop: in loop 4 it becomes 5 loops.
        if (loops < 0) loops = loop + 1;
        playing = true;
        Goto(TotalDuration());
        if (killed) return;
    }
    KillNow(alive);
}

void TweenState::Drop() {
    KillNow(false);
}

void TweenState::KillNow(bool runOnKill) {
    if (killed) return;
    // Set before any callback, so a kill from within onKill returns at once.
    killed = true;
    playing = false;
    for (auto& it : items)
        if (it.tween) it.tween->KillNow(runOnKill && it.tween->Alive());
    if (runOnKill) Fire(onKill);
}

void TweenState::Reset(std::vector<std::shared_ptr<TweenState>>& released) {
    for (auto& it : items)
        if (it.tween) {
            it.tween->Reset(released);
            released.push_back(std::move(it.tween));
        }
    // The assignment below wipes every field, so the version and manager are carried over; the
    // raised version makes old handles stop matching.
    const uint32_t nextVersion = version + 1;
    TweenManager* owner = manager;
    *this = TweenState();
    version = nextVersion;
    manager = owner;
}

}  // namespace engine
