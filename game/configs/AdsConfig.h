#pragma once
// Ad switches and unit ids, read from "AdsConfig".
#include <string>

namespace game::configs {

struct AdsConfig {
    bool disableAdsInEditor = false;
    bool isTesting = false;
    bool useTestingDevices = false;
    bool childDirected = false;
    float videoAdTimeoutSecs = 0.0f;

    std::string bannerUnitIdGooglePlay;
    std::string bannerUnitIdGooglePlayOnColoringScene;
    std::string interstitialUnitIdGooglePlay;
    std::string rewardedUnitIdGooglePlay;
    std::string iosBannerUnitId;
    std::string iosBannerUnitIdOnColoringScene;
    std::string iosInterstitialUnitId;
    std::string iosRewardedUnitId;

    // The ad network's published test units.
    static constexpr const char* TestBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TestInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

    bool IsProduction() const { return !isTesting; }
    std::string BannerUnitId() const { return isTesting ? TestBannerUnitId : bannerUnitIdGooglePlay; }
    std::string BannerUnitIdOnColoringScene() const {
        return isTesting ? TestBannerUnitId : bannerUnitIdGooglePlayOnColoringScene;
    }
    std::string InterstitialUnitId() const {
        return isTesting ? TestInterstitialUnitId : interstitialUnitIdGooglePlay;
    }
    std::string RewardedUnitId() const { return isTesting ? TestRewardedUnitId : rewardedUnitIdGooglePlay; }

    static inline auto Fields();  // in game/configs/AdsConfig.cpp

    // Editor values from the "AdsConfig" asset; missing ones keep their defaults. A stored asset
    // with the earlier platform-named keys (androidBannerUnitId and the like) is read under them.
    bool LoadAssets();
};

}  // namespace game::configs
