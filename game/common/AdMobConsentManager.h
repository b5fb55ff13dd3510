#pragma once
// The ad network's user-consent flow, once per process. Its completion sets the session flag the
// splash waits for and starts ads and analytics.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Consent.h"

namespace game::configs {
class GameConfig;
}

namespace game::common {

class AdsManager;
class AnalyticsManager;

class AdMobConsentManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Consent] ";

    bool wasCompleted = false;
    const configs::GameConfig* config = nullptr;
    engine::Ref<AdsManager> adsManager;
    engine::Ref<AnalyticsManager> analytics;

    bool isTesting() const;
    bool resetOnLaunchApp() const;
    engine::ConsentStatus status() const;
    bool NeedRequest() const { return !wasCompleted; }

    void UpdateConsentStatus();

private:
    void OnConsentInfoUpdated(const std::optional<engine::FormError>& error);
    void OnError(const engine::FormError& error);
    void OnComplete();
    void InitComplete();
    static void DebugLog(const std::string& message);
};

}  // namespace game::common
