#pragma once
// Keys of two optional analytics services, not active in this app; read from "AnalyticsConfig".
#include <string>

namespace game::configs {

struct AnalyticsConfig {
    std::string amplitudeAndroidKey;
    std::string amplitudeIosKey;
    std::string appsFlyerDevKey;
    std::string appsFlyerIosAppId;

    const std::string& GetAmplitudeKey() const { return amplitudeAndroidKey; }
    const std::string& GetAppsFlyerDevKey() const { return appsFlyerDevKey; }
    std::string GetAppsFlyerAppId() const { return ""; }

    static inline auto Fields();  // in game/configs/AnalyticsConfig.cpp

    // Editor values from the "AnalyticsConfig" asset; missing ones keep their defaults.
    bool LoadAssets();
};

}  // namespace game::configs
