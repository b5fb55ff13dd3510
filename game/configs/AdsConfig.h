#pragma once
// Ad switches and unit ids, read from "AdsConfig".
#include <string>

#include "engine/platform/Fields.h"

namespace game::configs {

struct AdsConfig {
    bool disableAdsInEditor = false;
    bool isTesting = false;
    bool useTestingDevices = false;
    bool childDirected = false;
    float videoAdTimeoutSecs = 0.0f;

    std::string androidBannerUnitId;
    std::string androidBannerUnitIdOnColoringScene;
    std::string androidInterstitialUnitId;
    std::string androidRewardedUnitId;
    std::string iosBannerUnitId;
    std::string iosBannerUnitIdOnColoringScene;
    std::string iosInterstitialUnitId;
    std::string iosRewardedUnitId;

    // The ad network's published test units.
    static constexpr const char* TestBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TestInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

    bool IsProduction() const { return !isTesting; }
    std::string BannerUnitId() const { return isTesting ? TestBannerUnitId : androidBannerUnitId; }
    std::string BannerUnitIdOnColoringScene() const {
        return isTesting ? TestBannerUnitId : androidBannerUnitIdOnColoringScene;
    }
    std::string InterstitialUnitId() const {
        return isTesting ? TestInterstitialUnitId : androidInterstitialUnitId;
    }
    std::string RewardedUnitId() const { return isTesting ? TestRewardedUnitId : androidRewardedUnitId; }

    VELMO_FIELDS(AdsConfig, disableAdsInEditor, isTesting, useTestingDevices, childDirected,
                 videoAdTimeoutSecs, androidBannerUnitId, androidBannerUnitIdOnColoringScene,
                 androidInterstitialUnitId, androidRewardedUnitId, iosBannerUnitId,
                 iosBannerUnitIdOnColoringScene, iosInterstitialUnitId, iosRewardedUnitId)

    // Editor values from the "AdsConfig" asset; missing ones keep their defaults.
    bool LoadAssets();
};

}  // namespace game::configs
