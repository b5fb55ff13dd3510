/*
 * Walks the consent flow as a chain of callbacks: a status update, then the consent form if one is
 * required, then completion, which starts ads and analytics. Completion can be reached from
 * several points, and wasCompleted lets only the first one through. An error at either step also
 * completes the flow, so a failed request does not hold up the start.
 */
#include "game/common/AdMobConsentManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/common/AdsManager.h"
#include "game/common/AnalyticsManager.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"

namespace game::common {

bool AdMobConsentManager::isTesting() const { return config && config->isTestingConsent; }

bool AdMobConsentManager::resetOnLaunchApp() const { return isTesting() && config->resetConsentOnLaunchApp; }

engine::ConsentStatus AdMobConsentManager::status() const { return engine::Services::ConsentService().Status(); }

void AdMobConsentManager::DebugLog(const std::string& message) { engine::Log::Info(std::string(TAG) + message); }

void AdMobConsentManager::UpdateConsentStatus() {
    auto& consent = engine::Services::ConsentService();
    if (resetOnLaunchApp()) consent.Reset();
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    if (isTesting()) {
        DebugLog("Testing mode enabled.");
        parameters.debugGeography = engine::DebugGeography::EEA;
    }
    DebugLog("Try update status...");
    // The answer may come after this component is gone; the Ref then yields null and the callback
    // does nothing.
    engine::Ref<AdMobConsentManager> self(this);
    consent.Update(parameters, [self](std::optional<engine::FormError> error) {
        if (auto* m = self.get()) m->OnConsentInfoUpdated(error);
    });
    // Ads may already be allowed before the update answers, so the start need not wait for it. The
    // callback still runs later, and its completion then stops at wasCompleted.
    if (consent.CanRequestAds()) OnComplete();
}

void AdMobConsentManager::OnConsentInfoUpdated(const std::optional<engine::FormError>& error) {
    if (error) {
        OnError(*error);
        return;
    }
    auto& consent = engine::Services::ConsentService();
    DebugLog(std::string("Consent info updated. Status --> ") + engine::ConsentStatusName(consent.Status()));
    engine::Ref<AdMobConsentManager> self(this);
    consent.LoadAndShowConsentFormIfRequired([self](std::optional<engine::FormError> formError) {
        auto* m = self.get();
        if (!m) return;
        if (formError) {
            m->OnError(*formError);
            return;
        }
        if (engine::Services::ConsentService().CanRequestAds()) m->OnComplete();
    });
}

void AdMobConsentManager::OnError(const engine::FormError& error) {
    engine::Log::Error(std::string(TAG) + error.message);
    OnComplete();
}

void AdMobConsentManager::OnComplete() {
    if (wasCompleted) return;
    DebugLog("Finish.");
    // Set before InitComplete(), so a completion arriving from inside it cannot start the services
    // twice.
    wasCompleted = true;
    InitComplete();
}

void AdMobConsentManager::InitComplete() {
    DebugLog("Initialize Ads And Analytics");
    core::GameSessionData::wasConsentCompleted = true;
    if (auto* a = adsManager.get()) a->Init();
    if (auto* a = analytics.get()) a->Init();
}

}  // namespace game::common
