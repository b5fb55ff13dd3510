/*
 * Maps dependency statuses to names and back through one table, answers dependency checks from a
 * preset status by way of ServiceQueue, and appends logged events to a list.
 */
#include "engine/services/ScriptedAnalytics.h"

#include "engine/services/ServiceQueue.h"

namespace engine {

namespace {
// Indexed by the enum's numeric value, so the order here must match DependencyStatus and the
// number of entries must match the loop limit in DependencyStatusFromName.
const char* const kStatusNames[] = {"Available",           "UnavailableDisabled", "UnavailableInvalid",
                                    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdating",
                                    "UnavailableUpdaterequired", "UnavailableOther"};
}

const char* DependencyStatusName(DependencyStatus status) { return kStatusNames[static_cast<int>(status)]; }

// Matching is exact, except that lowercase "available" is accepted too; anything else becomes
// UnavailableOther.
DependencyStatus DependencyStatusFromName(const std::string& name) {
    for (int i = 0; i < 8; ++i)
        if (name == kStatusNames[i] || (i == 0 && name == "available")) return static_cast<DependencyStatus>(i);
    return DependencyStatus::UnavailableOther;
}

void ScriptedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    // The status is copied now, so a later SetDependencyStatus does not alter an answer already
    // queued.
    ServiceQueue::Post(
        [status = status_, done = std::move(done)] {
            if (done) done(status);
        },
        latency_);
}

void ScriptedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    events_.push_back({name, params});
}

}  // namespace engine
