/*
 * Switches a component on or off and passes its routines to the current App's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without a node only the flag is recorded.
    if (!node_) return;
    if (enabled) {
        App::Get().Activate(this);
    } else if (enabledCalled_) {
        // Cleared first so a nested call can't run OnDisable twice. Unlike App::Deactivate, this
        // stops no routines.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Being disabled isn't a reason to refuse; only the node's state and pending destruction
    // count.
    if (!node_ || !node_->activeInHierarchy() || pendingDestroy()) {
        Log::Warning("[Routine] cannot start a routine on an inactive or destroyed object");
        return {};
    }
    return App::Get().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { App::Get().routines().Stop(handle); }

void Component::StopAllRoutines() { App::Get().routines().StopAll(this); }

}  // namespace engine
