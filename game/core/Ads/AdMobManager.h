#pragma once
// The ads facade on the ad network: the bottom banner, interstitials between scenes and rewarded
// videos. Starts when the consent flow calls Init; pre-loads one interstitial and one rewarded
// ad and loads again after every show. Every failure ends in the caller's fallback action.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/AdNetwork.h"
#include "game/core/Ads/AdsManager.h"

namespace game::configs {
class GameConfig;
}
namespace game::common {
class CommonUiManager;
}

namespace game::core {

class AdMobManager : public AdsManager {
public:
    static constexpr const char* TAG = "[Ads] AdMob ";
    static constexpr double kRewardedClosedDelaySeconds = 0.5;
    static constexpr int kEditorBannerHeight = 200;
    static constexpr const char* kTestDeviceIdPlaceholder = "Set here your testing device ID.";
    // There is no editor build; tests set this to check the editor path.
    static inline bool inEditor = false;

    // The owner's configuration (first picture opened, banner size, rewarded count) and the
    // app-wide UI owner (for the after-splash banner).
    configs::GameConfig* gameConfig = nullptr;
    engine::Ref<common::CommonUiManager> uiManager;

    std::shared_ptr<engine::BannerView> _bannerAd;
    std::shared_ptr<engine::FullScreenAd> _interstitialAd;
    std::shared_ptr<engine::FullScreenAd> _rewardedAd;

    void Init() override;
    bool CanShowBanner() override;
    bool CanShowInterstitialAd() override;
    bool CanShowRewardedAd(RewardedAdType type) override;
    void ShowInterstitial(Action onClosed) override;
    void ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded) override;
    void LoadBanner() override;
    void HideBannerState(bool hide) override;
    void RefreshBanner() override;

    void LoadInterstitialAd();
    void LoadRewardedAd();

    void OnDestroy() override;

private:
    // The caller's three actions of one rewarded show; whichever outcome comes first takes them,
    // so a late reward or a late close can never run a second one.
    struct RewardedFlow {
        Action onComplete, onClosed, notLoaded;
        bool finished = false;
    };

    void OnInitialized(const std::vector<engine::AdapterStatus>& adapters);
    // Each load replaces (and destroys) the ad of its format; nothing loads before initialisation.
    void LoadFullScreenAd(engine::AdFormat format);
    std::shared_ptr<engine::FullScreenAd>& Slot(engine::AdFormat format);
    engine::AdRequest CreateRequest() const;
    bool IsFirstPictureOpened() const;
    void OnRewardEarned(const std::shared_ptr<RewardedFlow>& flow);
    engine::Routine CloseRewardedLater(std::shared_ptr<RewardedFlow> flow);
    static void LogPaid(const char* format, const std::string& network, const engine::AdValue& value);

    // Drops the on-screen record when it is this ad.
    void OffScreen(const engine::FullScreenAd* ad);

    engine::EventHandlerId sceneChangedHandler_ = 0;
    // The full-screen ad being shown: a load (from a can-show check, say) while it is up must not
    // destroy it, or its close never comes and the caller's action never runs.
    std::shared_ptr<engine::FullScreenAd> onScreen_;
};

}  // namespace game::core
