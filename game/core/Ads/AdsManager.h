#pragma once
// The ads facade every caller sees. The base shows no ads and answers every check with true; a
// store build derives from it to drive its ad network. Full-screen ads are shown behind the
// transition overlay, which pauses the audio; the facade resumes it when the ad ends.
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "game/configs/AdsConfig.h"
#include "game/core/Ads/RewardedAdType.h"

namespace game::core {

class AdsManager : public engine::Component {
public:
    using Action = std::function<void()>;

    configs::AdsConfig config;
    bool adsInitializationCompleted = false;
    bool adsInitializing = false;
    // Local time of the last full-screen ad that ran to its end.
    engine::DateTime lastTimeVideoAdShowed = MinDate();
    // Type of the rewarded flow in progress; the retry dialogs repeat the flow with it.
    RewardedAdType rewardedAdTypeNowShowed = RewardedAdType::None;

    // MusicManager::SetPauseMusic(false, 0.25) and SoundsVibroManager::StopSound; the owner wires
    // them. Unset means there is nothing to resume or stop.
    Action resumeAudio;
    Action stopSound;

    virtual void Init() {}
    virtual bool CanShowBanner() { return true; }
    virtual bool CanShowInterstitialAd() { return true; }
    virtual bool CanShowRewardedAd(RewardedAdType type) { return true; }
    // With no ad network there is no ad to wait for: the caller's fallback runs at once, so the
    // overlay a caller put up never stays.
    virtual void ShowInterstitial(Action onClosed);
    virtual void ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded);
    virtual void LoadBanner() {}
    virtual void HideBannerState(bool hide) {}
    virtual void RefreshBanner() {}

    void UpdateLastTimeVideoAdShowed();
    // Whole seconds since lastTimeVideoAdShowed.
    double SecondsSinceLastVideoAd() const;

    static engine::DateTime MinDate();

protected:
    void ResumeAudio() const;
    void StopSound() const;
};

}  // namespace game::core
