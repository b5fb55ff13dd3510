/*
 * Lets a test set the answer and delay of dependency checks beforehand, then read back how many
 * checks were made and what was logged. A setter affects only the checks made after it.
 */
#pragma once
// Analytics for tests: a scripted dependency answer and latency, and every event kept in order.
#include <memory>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

class ScriptedAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override;

    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    void SetLatency(double seconds) { latency_ = seconds; }
    // Gives the live list, not a copy: a later LogEvent may move its elements, so don't keep
    // references to them.
    const std::vector<Event>& events() const { return events_; }
    size_t checks() const { return checks_; }

private:
    DependencyStatus status_ = DependencyStatus::Available;
    double latency_ = 0;
    size_t checks_ = 0;
    std::vector<Event> events_;
};

}  // namespace engine
