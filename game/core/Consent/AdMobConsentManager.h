#pragma once
// The ad network's user-consent flow, run once per process before any ad or analytics starts.
// Its completion sets the session flag the splash waits for, then starts ads and analytics.
// Every way out of the flow completes it (errors and a form closed without a choice included),
// so the splash never waits for ever.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Consent.h"

namespace game::configs {
class GameConfig;
}

namespace game::core {

class AdsManager;
class AnalyticsManager;

class AdMobConsentManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Consent] ";
    // Consent metadata handed to the other mediated ad network.
    static constexpr const char* kGdprConsentKey = "gdpr.consent";
    static constexpr const char* kPrivacyConsentKey = "privacy.consent";

    bool wasCompleted = false;

    // Wired by the owner.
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
    void OnFormDismissed(const std::optional<engine::FormError>& error);
    void OnError(const engine::FormError& error);
    void OnComplete();
    void InitComplete();
    static void DebugLog(const std::string& message);
};

}  // namespace game::core
