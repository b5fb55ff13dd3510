#pragma once
// Editor values of the desktop services, from assets/config/DeviceServicesConfig.json.
#include <string>
#include <vector>

#include "engine/services/VideoEncoder.h"

namespace engine {

struct ServicesSettings {
    // Ads: "fill", "nofill", "fail-open" or "close-early" (rewarded closed before the reward).
    std::string adsPreset = "fill";
    double adInitSeconds = 0.5;
    double adLoadSeconds = 0.5;
    double testAdSeconds = 5;
    // What each shown test ad reports as paid, in micro units of USD; 0 reports nothing.
    int testAdPaidMicros = 0;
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
    // Apps reported as installed (share targets); none by default, as on a desktop.
    std::vector<std::string> installedApps;
    // The program given web and mail addresses and folders to open, as its one argument.
    std::string openerProgram = "xdg-open";
    // Screen recorder: frames a second, longest side in pixels, encoders in order of preference,
    // x264 preset and quality, encoder threads and the frames waiting for the encoder at most.
    int recorderFrameRate = 30;
    int recorderMaxSide = 1280;
    std::vector<std::string> recorderCodecs = {"libx264", "mpeg4"};
    std::string recorderPreset = "superfast";
    int recorderCrf = 23;
    int recorderThreads = 1;
    int recorderQueueFrames = 8;

    static inline auto Fields();  // in engine/services/ServicesSettings.cpp

    VideoSettings RecorderVideo() const {
        return {recorderFrameRate, recorderMaxSide, recorderCodecs, recorderPreset, recorderCrf, recorderThreads};
    }

    // The asset's values over the defaults; a missing asset keeps the defaults.
    static ServicesSettings Load();
};

}  // namespace engine
