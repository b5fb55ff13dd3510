#pragma once
// Editor values of the desktop services, from assets/config/DeviceServicesConfig.json.
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace engine {

struct ServicesSettings {
    // Ads: "fill", "nofill", "fail-open" or "close-early" (rewarded closed before the reward).
    std::string adsPreset = "fill";
    double adInitSeconds = 0.5;
    double adLoadSeconds = 0.5;
    double testAdSeconds = 5;
    int bannerHeight = 200;
    bool pauseAppAroundAds = false;
    // Consent: region "eea" or "other"; the form's answer "consent", "refuse", "dismiss", "error".
    std::string consentRegion = "other";
    std::string consentFormAnswer = "consent";
    double consentSeconds = 0.2;
    // Analytics dependency check: "available" or a failure name.
    std::string analyticsDependencies = "available";
    // Notifications permission: "allowed" or "denied", after this many frames of pending.
    std::string notificationPermission = "allowed";
    int notificationPermissionFrames = 2;
    // Records in the data folder.
    std::string analyticsFile = "analytics.jsonl";
    std::string crashFile = "crash_reports.jsonl";
    std::string notificationsFile = "notifications.json";
    std::string pushFile = "push_topics.json";
    std::string requestsFile = "device_requests.jsonl";
    // Gallery saves and shared files land here; empty = the user's pictures folder.
    std::string galleryFolder;
    std::vector<std::string> installedApps;

    VELMO_FIELDS(ServicesSettings, adsPreset, adInitSeconds, adLoadSeconds, testAdSeconds, bannerHeight,
                 pauseAppAroundAds, consentRegion, consentFormAnswer, consentSeconds, analyticsDependencies,
                 notificationPermission, notificationPermissionFrames, analyticsFile, crashFile,
                 notificationsFile, pushFile, requestsFile, galleryFolder, installedApps)

    // The asset's values over the defaults; a missing asset keeps the defaults.
    static ServicesSettings Load();
};

}  // namespace engine
