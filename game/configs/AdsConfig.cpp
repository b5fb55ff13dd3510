/*
 * Fills AdsConfig from its stored section, first moving four older android key names to the names
 * in the field list.
 */
#include "game/configs/AdsConfig.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::configs {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(AdsConfig, disableAdsInEditor, isTesting, useTestingDevices, childDirected,
                videoAdTimeoutSecs, bannerUnitIdGooglePlay, bannerUnitIdGooglePlayOnColoringScene,
                interstitialUnitIdGooglePlay, rewardedUnitIdGooglePlay, iosBannerUnitId,
                iosBannerUnitIdOnColoringScene, iosInterstitialUnitId, iosRewardedUnitId)

bool AdsConfig::LoadAssets() {
    // With no section there is nothing to rename, so the plain read deals with the absence and its
    // result is returned.
    if (!engine::Config::Has("AdsConfig")) return engine::Config::Read("AdsConfig", *this);
    engine::OrderedJson section = engine::Config::Section("AdsConfig");
    const std::pair<const char*, const char*> renamed[] = {
        {"androidBannerUnitId", "bannerUnitIdGooglePlay"},
        {"androidBannerUnitIdOnColoringScene", "bannerUnitIdGooglePlayOnColoringScene"},
        {"androidInterstitialUnitId", "interstitialUnitIdGooglePlay"},
        {"androidRewardedUnitId", "rewardedUnitIdGooglePlay"},
    };
    for (const auto& [old, now] : renamed) {
        if (!section.is_object() || !section.contains(old)) continue;
        // The newer key wins when both are present. With only "androidBannerUnitId" stored, its
        // value is copied to "bannerUnitIdGooglePlay"; the old key is erased in either case, so
        // ReadSection sees just the current names.
        if (!section.contains(now)) {
            engine::Log::Warning(std::string("[Config] AdsConfig: \"") + old + "\" is read as \"" + now + "\"");
            section[now] = section[old];
        }
        section.erase(old);
    }
    return engine::Config::ReadSection("AdsConfig", section, *this);
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::AdsConfig)
