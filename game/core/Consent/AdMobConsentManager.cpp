/*
 * Runs the consent steps as a chain of callbacks: UpdateConsentStatus asks the service for the
 * current state, OnConsentInfoUpdated lets it show a form if one is required, and OnFormDismissed
 * ends the chain. Errors and the shortcut for consent already held also lead to OnComplete, which
 * can therefore be reached more than once; wasCompleted lets InitComplete run a single time. The
 * ads and analytics references must be wired by then, or those parts are not started here.
 */
#include "game/core/Consent/AdMobConsentManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/configs/GameConfig.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/GameSessionData.h"

namespace game::core {

bool AdMobConsentManager::isTesting() const {
    return config && config->isTestingConsent;
}

bool AdMobConsentManager::resetOnLaunchApp() const {
    // isTesting is false without a config, so the pointer is read only when set; the reset option
    // alone has no effect outside testing.
    return isTesting() && config->resetConsentOnLaunchApp;
}

engine::ConsentStatus AdMobConsentManager::status() const {
    return engine::Services::ConsentService().Status();
}

void AdMobConsentManager::DebugLog(const std::string& message) {
    engine::Log::Info(std::string(TAG) + message);
}

void AdMobConsentManager::UpdateConsentStatus() {
    auto& consent = engine::Services::ConsentService();
    // The reset has to precede both the update and the CanRequestAds check below, or the old
    // consent would still count.
    if (resetOnLaunchApp()) consent.Reset();

    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    if (isTesting()) {
        DebugLog("Testing mode enabled.");
        parameters.debugGeography = engine::DebugGeography::EEA;
        parameters.testDeviceHashedIds.clear();
    }

    DebugLog("Try update status...");
    engine::Ref<AdMobConsentManager> self(this);
    // The answer may come after this component is destroyed, so the callback goes through a
    // reference it checks first.
    consent.Update(parameters, [self](std::optional<engine::FormError> error) {
        if (auto* m = self.get()) m->OnConsentInfoUpdated(error);
    });
    // Consent given earlier (or not needed): no reason to keep the player waiting for the update.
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
        if (auto* m = self.get()) m->OnFormDismissed(formError);
    });
}

void AdMobConsentManager::OnFormDismissed(const std::optional<engine::FormError>& error) {
    if (error) {
        OnError(*error);
        return;
    }
    // A form closed without a choice leaves ads unrequestable, but the app must still start;
    // the ad network simply serves nothing until consent is given.
    if (!engine::Services::ConsentService().CanRequestAds() && !wasCompleted)
        DebugLog("Consent form closed without a choice; going on without consent.");
    OnComplete();
}

void AdMobConsentManager::OnError(const engine::FormError& error) {
    engine::Log::Error(std::string(TAG) + error.message);
    OnComplete();
}

void AdMobConsentManager::OnComplete() {
    if (wasCompleted) return;
    DebugLog("Finish.");
    // Set before InitComplete, so that a call coming back here while ads or analytics start finds
    // the flow already finished.
    wasCompleted = true;
    InitComplete();
}

void AdMobConsentManager::InitComplete() {
    DebugLog("Initialize Ads And Analytics");
    GameSessionData::wasConsentCompleted = true;
    // The mediated network is told what the player actually chose, not a blanket yes.
    auto& consent = engine::Services::ConsentService();
    const bool given = consent.ConsentGiven();
    // Both consent values are handed over before the ads manager's Init, so they are in place when
    // ads start.
    consent.SetMediationConsent(kGdprConsentKey, given);
    consent.SetMediationConsent(kPrivacyConsentKey, given);
    if (auto* a = adsManager.get()) a->Init();
    if (auto* a = analytics.get()) a->Init();
}

}  // namespace game::core
