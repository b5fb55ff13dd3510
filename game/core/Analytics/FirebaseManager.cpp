/*
 * Brings up Firebase in steps and sends analytics events through it. Init waits out the delay and
 * then has the dependencies checked; an Available status sets GameSessionData::wasFirebaseInited
 * and configures crash reporting. The LogEvent overloads all end in the one that takes a parameter
 * list, which checks that flag.
 */
#include "game/core/Analytics/FirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/GameSessionData.h"

namespace game::core {

void FirebaseManager::Init(float delay) {
    engine::Log::Info(std::string(TAG) + "Init start.");
    StartRoutine(InitAfter(delay));
}

engine::Routine FirebaseManager::InitAfter(float delay) {
    co_await engine::Wait::Seconds(delay);
    // The answer may come after this component is gone, so the callback goes through the Ref and
    // not through this.
    engine::Ref<FirebaseManager> self(this);
    engine::Services::AnalyticsService().CheckAndFixDependencies([self](engine::DependencyStatus status) {
        if (auto* f = self.get()) f->OnDependencies(status);
    });
}

// Any status but Available leaves the flag as it was, and no retry is started here.
void FirebaseManager::OnDependencies(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(
            std::string(TAG) + "Init error. " +
            "Could not resolve all Firebase dependencies: " + engine::DependencyStatusName(status));
        return;
    }
    engine::Log::Info(std::string(TAG) + "Init compelete.");
    GameSessionData::wasFirebaseInited = true;
    InitCrashlytics();
}

void FirebaseManager::InitCrashlytics() {
    engine::Services::Crashes().SetUncaughtExceptionsFatal(true);
}

void FirebaseManager::LogOnPicOpen(const std::string& picName) {
    // Logged even when the event is then dropped; the "Success" line marks one that is handed to
    // the service.
    engine::Log::Info(std::string(TAG) + "Try send log on pic open: " + picName);
    LogEvent(kPicOpenEvent, kPicNameParameter, picName);
}

void FirebaseManager::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<engine::AnalyticsParam>{});
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& parameter,
                               const std::string& value) {
    LogEvent(name, std::vector<engine::AnalyticsParam>{{parameter, value}});
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& parameter, double value) {
    LogEvent(name, std::vector<engine::AnalyticsParam>{{parameter, value}});
}

// A plain int converts equally well to double and int64_t, so such a call is ambiguous and needs a
// cast.
void FirebaseManager::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
    LogEvent(name, std::vector<engine::AnalyticsParam>{{parameter, value}});
}

void FirebaseManager::LogEvent(const std::string& name,
                               const std::vector<engine::AnalyticsParam>& parameters) {
    // Early events are dropped, not queued: with a 5 second delay, a picture opened after 3
    // seconds is not sent later.
    if (!GameSessionData::wasFirebaseInited || AnalyticsManager::inEditor) return;
    engine::Log::Info(std::string(TAG) + "Success sending log - " + name);
    engine::Services::AnalyticsService().LogEvent(name, parameters);
}

}  // namespace game::core
