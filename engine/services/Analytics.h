#pragma once
// The analytics back-end: a dependency check before first use, then events with typed parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailablePermission, UnavailableUpdating, UnavailableUpdateRequired, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);
// The inverse of DependencyStatusName; unknown names are UnavailableOther.
DependencyStatus DependencyStatusFromName(const std::string& name);

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    // Answers on a later frame on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) = 0;
};

}  // namespace engine
