/*
 * Drives coroutines by polling. Start takes over a routine's frame, gives it a Record and runs it
 * to its first suspension; RunFrame and RunEndOfFrame later resume the ones whose wait is met.
 * Finish destroys the frame but leaves the record marked as done, and Compact erases such records
 * after a pass, so indexes stay valid while routines start or stop one another.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    return StartHandle(routine.Release(), owner);
}

RoutineHandle RoutineScheduler::StartHandle(Routine::Handle h, Component* owner) {
    auto rec = std::make_unique<Record>();
    rec->state = h.promise().state;
    rec->state->id = nextId_++;
    rec->state->handle = h;
    rec->owner = owner;
    rec->owned = owner != nullptr;
    // Records live on the heap, so this pointer survives records_ growing when the routine starts
    // others during Resume.
    Record* raw = rec.get();
    records_.push_back(std::move(rec));
    RoutineHandle handle(raw->state);
    Resume(*raw);
    return handle;
}

void RoutineScheduler::Resume(Record& r) {
    auto& s = *r.state;
    if (s.done) return;
    // Resumes nest when a routine starts another, so the outer record is put back afterwards and
    // CurrentOwner stays right.
    Record* outer = current_;
    current_ = &r;
    s.running = true;
    // Cleared before resuming, because the next co_await writes its own spec during the call;
    // clearing later would lose it.
    s.wait = WaitSpec{};
    s.handle.resume();
    s.running = false;
    current_ = outer;
    if (s.error) {
        try {
            std::rethrow_exception(s.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Routine] exception, routine ended: ") + e.what());
        } catch (...) {
            Log::Error("[Routine] unknown exception, routine ended");
        }
        s.error = nullptr;
        Finish(r);
        return;
    }
    if (s.handle.done() || s.stopRequested) Finish(r);
}

void RoutineScheduler::Finish(Record& r) {
    auto& s = *r.state;
    if (s.done) return;
    s.done = true;
    if (s.running) {
        // Stopped from inside itself: the frame is destroyed once it suspends.
        s.stopRequested = true;
        // done goes back to false so that the Finish call in Resume gets past its early return and
        // destroys the frame.
        s.done = false;
        return;
    }
    auto h = s.handle;
    s.handle = {};
    // Saved before the wait is cleared: stopping a routine that awaits another also stops the
    // awaited one.
    auto child = s.wait.child;
    s.wait = WaitSpec{};
    if (h) h.destroy();
    if (child && !child->done) {
        for (auto& other : records_)
            if (other->state == child) Finish(*other);
    }
}

bool RoutineScheduler::OwnerGone(const Record& r) const {
    // The Ref reads null both for no owner and for a destroyed one; the owned flag tells them
    // apart.
    if (!r.owned) return false;
    Component* c = r.owner.get();
    return !c || c->pendingDestroy() || !c->node()->activeInHierarchy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.Valid()) return;
    for (auto& r : records_)
        if (r->state == handle.state()) {
            Finish(*r);
            return;
        }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < records_.size(); ++i) {
        auto& r = *records_[i];
        if (r.owned && r.owner.get() == owner) Finish(r);
    }
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < records_.size(); ++i) {
        records_[i]->state->running = false;
        Finish(*records_[i]);
    }
    records_.clear();
}

void RoutineScheduler::RunFrame(int64_t frame, double time, double realTime) {
    // Routines started during the pass have already run to their first wait, so they are left for
    // the next pass.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        auto& s = *r.state;
        if (s.done) continue;
        if (OwnerGone(r)) {
            Finish(r);
            continue;
        }
        const WaitSpec& w = s.wait;
        bool ready = false;
        switch (w.kind) {
            case WaitSpec::Kind::None: ready = true; break;
            case WaitSpec::Kind::Frame: ready = frame > w.frame; break;
            case WaitSpec::Kind::EndOfFrame: ready = false; break;
            // A wait begun in frame 7 is met in frame 8 at the earliest, even for zero seconds.
            case WaitSpec::Kind::Seconds: ready = frame > w.frame && time >= w.target; break;
            case WaitSpec::Kind::RealSeconds: ready = frame > w.frame && realTime >= w.target; break;
            case WaitSpec::Kind::Until: ready = frame > w.frame && w.predicate(); break;
            // A child started by co_await sits after its parent in records_, so when it runs to
            // its end in this pass the parent resumes in the next.
            case WaitSpec::Kind::Routine: ready = !w.child || w.child->done; break;
        }
        if (ready) Resume(*records_[i]);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        if (r.state->done || r.state->wait.kind != WaitSpec::Kind::EndOfFrame) continue;
        if (OwnerGone(r)) {
            Finish(r);
            continue;
        }
        Resume(r);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // While a routine is running, its record and the indexes of the loop that resumed it are still
    // in use, so nothing is erased.
    if (current_) return;
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::unique_ptr<Record>& r) { return r->state->done; }),
                   records_.end());
}

size_t RoutineScheduler::ActiveCount() const {
    return std::count_if(records_.begin(), records_.end(),
                         [](const std::unique_ptr<Record>& r) { return !r->state->done; });
}

}  // namespace engine
