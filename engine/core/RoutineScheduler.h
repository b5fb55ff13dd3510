#pragma once
// Runs the routines of one App: resumes them in start order during the routine and end-of-frame
// phases, and stops those whose owner has gone.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine to its first wait. owner may be null for an unowned routine.
    RoutineHandle Start(Routine routine, Component* owner);
    RoutineHandle StartHandle(Routine::Handle h, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopEverything();

    void RunFrame(int64_t frame, double time, double realTime);
    void RunEndOfFrame();
    size_t ActiveCount() const;
    // The owner of the routine currently running, so nested routines inherit it.
    Component* CurrentOwner() const { return current_ ? current_->owner.get() : nullptr; }

private:
    struct Record {
        std::shared_ptr<RoutineState> state;
        Ref<Component> owner;
        bool owned = false;
    };
    void Resume(Record& r);
    void Finish(Record& r);
    bool OwnerGone(const Record& r) const;
    void Compact();

    std::vector<std::unique_ptr<Record>> records_;
    Record* current_ = nullptr;
    uint64_t nextId_ = 1;
};

}  // namespace engine
