#pragma once
// The analytics and crash-reporting back-end. Usable once its dependency check has answered
// "available" (the session flag wasFirebaseInited); events sent before that are dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"

namespace game::core {

class FirebaseManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Firebase] ";
    static constexpr const char* kPicOpenEvent = "pic_open";
    static constexpr const char* kPicNameParameter = "pic_name";

    bool sendLogs = true;

    // Checks the back-end's dependencies after delay seconds.
    void Init(float delay);
    void InitCrashlytics();

    void LogOnPicOpen(const std::string& picName);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::string& parameter, int64_t value);
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& parameters);

private:
    engine::Routine InitAfter(float delay);
    void OnDependencies(engine::DependencyStatus status);
};

}  // namespace game::core
