#pragma once
// Links and store identifiers, read from "AppDataConfig".
#include <string>

namespace game::configs {

struct AppDataConfig {
    // The app's name as the player sees it: share subjects, e-mail subjects, gallery albums.
    std::string productName = "VelmoDorsel";
    std::string commonSharingLink;
    std::string mailToFeedback;
    std::string commonPrivacyPolicy;
    std::string commonTermsOfUse;
    std::string appStoreAppID;

    // The store's app-details page, ending in "id=", and the application identifiers the store
    // links are made of.
    std::string marketScheme = "https://play.google.com/store/apps/details?id=";
    std::string applicationId;
    std::string velmoQuabelId;
    std::string velmoDorselId;
    std::string velmoNimraId;
    std::string velmoTavrinId;
    std::string velmoWendritId;
    std::string velmoTorvikId;
    std::string ostrel3DId;
    std::string velmoQuabel3DId;

    const std::string& SharingLink() const { return commonSharingLink; }
    const std::string& UrlPrivacyPolicy() const { return commonPrivacyPolicy; }
    const std::string& UrlTermsOfUse() const { return commonTermsOfUse; }

    const std::string& MarketScheme() const { return marketScheme; }
    std::string AppReviewMarketUrl() const { return marketScheme + applicationId; }
    std::string VelmoQuabelMarketUrl() const { return marketScheme + velmoQuabelId; }
    std::string VelmoDorselMarketUrl() const { return marketScheme + velmoDorselId; }
    std::string VelmoNimraMarketUrl() const { return marketScheme + velmoNimraId; }
    std::string VelmoTavrinMarketUrl() const { return marketScheme + velmoTavrinId; }
    std::string VelmoWendritMarketUrl() const { return marketScheme + velmoWendritId; }
    std::string VelmoTorvikMarketUrl() const { return marketScheme + velmoTorvikId; }
    std::string Ostrel3DMarketUrl() const { return marketScheme + ostrel3DId; }
    std::string VelmoQuabel3DMarketUrl() const { return marketScheme + velmoQuabel3DId; }

    static inline auto Fields();  // in game/configs/GameConfig.cpp
};

}  // namespace game::configs
