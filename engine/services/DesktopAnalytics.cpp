/*
 * Hands each event to the scripted base first, then builds one record for the file and one line of
 * text for the log.
 */
#include "engine/services/DesktopAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/JsonLines.h"

namespace engine {

DesktopAnalytics::DesktopAnalytics(const ServicesSettings& s) : file_(s.analyticsFile) {
    SetDependencyStatus(DependencyStatusFromName(s.analyticsDependencies));
}

std::string DesktopAnalytics::filePath() const { return JsonLines::PathOf(file_); }

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    ScriptedAnalytics::LogEvent(name, params);
    OrderedJson record;
    record["time"] = Clock::Get().UtcNow().ToString();
    record["event"] = name;
    OrderedJson p = OrderedJson::object();
    std::string text;
    for (const auto& param : params) {
        // The visit stores the value in its own JSON type, so numbers stay numbers. A repeated
        // name overwrites the earlier value in the record, while the log text shows both.
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
        text += " " + param.name + "=" + Json::Dump(p[param.name]);
    }
    record["params"] = p;
    JsonLines::Append(file_, record);
    Log::Info("[Analytics Service] " + name + text);
}

}  // namespace engine
