#pragma once
// The game's configuration ("GameConfig" with "ScenesConfig", "AppDataConfig" and "HostsConfig"
// beside it) plus the player's session state, which lives in the preferences store under the
// CommonStrings keys. Booleans are stored as 1 and 0 and read as "equals 1".
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace game::configs {

struct AppDataConfig;
struct HostsConfig;
struct ScenesConfig;

class GameConfig {
    // The three sections live out of line so that only the code that reads them includes their
    // headers.
    struct Sections;
    std::unique_ptr<Sections> sections_;

public:
    GameConfig();
    ~GameConfig();
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // Editor switches.
    bool useOfflineData = false;
    bool useTestStruct = false;
    bool isTestingLocalPush = false;
    bool isTestingCloudPush = false;
    bool isTestingConsent = false;
    bool resetConsentOnLaunchApp = false;

    ScenesConfig& scenesConfig;
    AppDataConfig& appData;
    HostsConfig& hosts;

    // The editor values of "GameConfig" itself; the session state never comes from there. The list
    // is defined in GameConfig.cpp, the one place that reads it, so this header, which much of the
    // game includes, does without the field lists.
    static auto Fields();

    // Session state.
    bool isTablet = false;
    bool notificationsOn = false;
    bool wasTutorialComplete = false;
    bool wasPublicationRulesAgree = false;
    bool isFirstSession = true;
    int sessionId = 0;
    int rewardedWatched = 0;
    bool canMovingCameraOneFinger = false;
    bool isFirstPictureOpened = false;
    float bannerSizePx = 0;
    float currentOffset = 0;
    int currentSceneId = 0;  // 0 menu, 1 colouring scene

    // The new bottom offset kept free for the banner.
    engine::Event<float> onOffsetChange;

    // Where ToggleNotification passes the new state (the notifications manager hooks in here).
    std::function<void(bool)> onNotificationsStateChanged;

    // Reads the editor values from the loaded configuration assets; missing ones keep their
    // defaults. False (logged) when an asset is missing or malformed.
    bool LoadAssets();

    void InitGameConfig();
    void SetIsTablet();
    void IncrementSessionId();
    void IncrementRewardedWatched();
    void SetFirstPictureOpened();
    void SetTutorialComplete();
    bool SwitchCanMovingCameraOneFinger();
    void SetPublicationRulesAgree();
    bool ToggleNotification();
    void SetNotificationsState(bool state);
    void SetBannerSize(float newSize);

    bool NotificationsOn() const { return notificationsOn; }
    float CurrentOffset() const { return currentOffset; }
    bool IsFirstSession() const { return isFirstSession; }
    bool IsFirstPictureOpened() const { return isFirstPictureOpened; }
    int SessionId() const { return sessionId; }
    int RewardedWatched() const { return rewardedWatched; }
    bool IsTablet() const { return isTablet; }
    bool WasTutorialComplete() const { return wasTutorialComplete; }
    bool WasPublicationRulesAgree() const { return wasPublicationRulesAgree; }
    bool CanMovingCameraOneFinger() const { return canMovingCameraOneFinger; }

    // The session id stops growing here.
    static constexpr int MaxSessionId = 2147483645;
};

}  // namespace game::configs
