#pragma once
// The desktop's analytics: every event is kept as the scripted one does, appended as one JSON line
// to a file in the data folder ({"time":..., "event":..., "params":{...}}) and logged.
#include <string>

#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopAnalytics : public ScriptedAnalytics {
public:
    explicit DesktopAnalytics(const ServicesSettings& settings);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override;
    // Full path of the JSON-lines file.
    std::string filePath() const;

private:
    std::string file_;
};

}  // namespace engine
