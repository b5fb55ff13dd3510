/*
 * Loads the editor configuration and keeps the player's session state in step with the preferences
 * store. LoadAssets fills this object and its three sections, while InitGameConfig reads the
 * session state; the two are independent. After that, most setters change the field and the stored
 * value together, so the getters need no store access. Changes to the banner size, and
 * notification toggles, are also passed on to listeners.
 */
#include "game/configs/GameConfig.h"

#include <cmath>

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Preferences.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/HostsConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/DeviceUtils.h"

namespace game::configs {

// The field lists, defined beside their only reader so that the record headers do without them.
VELMO_FIELDS_OF(ScenesConfig, hasTutorial, startScene, menuScene, coloringScene, tutorialScene)
VELMO_FIELDS_OF(AppDataConfig, productName, commonSharingLink, mailToFeedback, commonPrivacyPolicy,
                commonTermsOfUse, appStoreAppID, marketScheme, applicationId, velmoQuabelId, velmoDorselId,
                velmoNimraId, velmoTavrinId, velmoWendritId, velmoTorvikId, ostrel3DId, velmoQuabel3DId)
VELMO_FIELDS_OF(HostsConfig, scheme, defaultHost, fallbackHost, timeout, dataAndroid, dataIos, dataTest,
                useTestingData, dataTimeout, updateEveryMins, contentCatalogId, contentCatalogUrl,
                contentTimeout)

using engine::Preferences;
using utils::CommonStrings;

namespace {
// Takes the default as an int because it stands in for the stored value: 1 means true when the key
// is absent, 0 means false.
bool ReadBool(const char* key, int def) {
    return Preferences::GetInt(key, def) == 1;
}
void WriteBool(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}
}  // namespace

// Pairs each key with its member. The return type is deduced, so this body has to stand above any
// code in this file that uses the list.
auto GameConfig::Fields() {
    return std::tuple{engine::Field("useOfflineData", &GameConfig::useOfflineData),
                      engine::Field("useTestStruct", &GameConfig::useTestStruct),
                      engine::Field("isTestingLocalPush", &GameConfig::isTestingLocalPush),
                      engine::Field("isTestingCloudPush", &GameConfig::isTestingCloudPush),
                      engine::Field("isTestingConsent", &GameConfig::isTestingConsent),
                      engine::Field("resetConsentOnLaunchApp", &GameConfig::resetConsentOnLaunchApp)};
}

struct GameConfig::Sections {
    ScenesConfig scenes;
    AppDataConfig appData;
    HostsConfig hosts;
};

// The references bind to objects inside sections_, which works because sections_ is declared
// before them and so is built first. They stay valid for the object's whole life as long as
// sections_ is never reassigned.
GameConfig::GameConfig()
    : sections_(std::make_unique<Sections>()),
      scenesConfig(sections_->scenes),
      appData(sections_->appData),
      hosts(sections_->hosts) {}

// Defined here, where Sections is complete; unique_ptr cannot delete it where it is only declared.
GameConfig::~GameConfig() = default;

bool GameConfig::LoadAssets() {
    bool ok = engine::Config::Read("GameConfig", *this);
    // The read stands left of &&, so it runs even when an earlier one failed. The other way round,
    // one bad asset would leave the later sections at their defaults.
    ok = engine::Config::Read("ScenesConfig", scenesConfig) && ok;
    ok = engine::Config::Read("AppDataConfig", appData) && ok;
    ok = engine::Config::Read("HostsConfig", hosts) && ok;
    return ok;
}

// On an empty store this gives notifications on, a first session, and every other stored flag off.
// It only reads the session id; IncrementSessionId is what advances it.
void GameConfig::InitGameConfig() {
    notificationsOn = ReadBool(CommonStrings::NotificationsKey, 1);
    isFirstSession = ReadBool(CommonStrings::FirstSessionKey, 1);
    isFirstPictureOpened = ReadBool(CommonStrings::FirstPictureOpenedKey, 0);
    sessionId = Preferences::GetInt(CommonStrings::SessionIdKey, 0);
    rewardedWatched = Preferences::GetInt(CommonStrings::RewardedWatchedKey, 0);
    wasTutorialComplete = ReadBool(CommonStrings::TutorialKey, 0);
    wasPublicationRulesAgree = ReadBool(CommonStrings::PublicationRulesKey, 0);
    canMovingCameraOneFinger = ReadBool(CommonStrings::CanMovingCameraOneFinger, 0);
    SetIsTablet();
    bannerSizePx = Preferences::GetFloat(CommonStrings::BannerSizeKey, 0.0f);
    // Starts the layout with the banner height from the last run, without raising onOffsetChange.
    currentOffset = bannerSizePx;
}

void GameConfig::SetIsTablet() {
    isTablet = utils::DeviceUtils::IsTablet();
}

// Counts from the stored value, not the field, so it gives the right result even before
// InitGameConfig. A stored 7 becomes 8, and 2147483645 stays as it is.
void GameConfig::IncrementSessionId() {
    int stored = Preferences::GetInt(CommonStrings::SessionIdKey, 0);
    // Compared before adding so a stored maximum cannot overflow.
    int next = stored >= MaxSessionId ? MaxSessionId : stored + 1;
    Preferences::SetInt(CommonStrings::SessionIdKey, next);
    sessionId = next;
}

void GameConfig::IncrementRewardedWatched() {
    // The field keeps the value read at start-up; only the stored count grows.
    int stored = Preferences::GetInt(CommonStrings::RewardedWatchedKey, 0);
    Preferences::SetInt(CommonStrings::RewardedWatchedKey, stored + 1);
}

void GameConfig::SetFirstPictureOpened() {
    isFirstPictureOpened = true;
    WriteBool(CommonStrings::FirstPictureOpenedKey, true);
}

void GameConfig::SetTutorialComplete() {
    wasTutorialComplete = true;
    WriteBool(CommonStrings::TutorialKey, true);
}

bool GameConfig::SwitchCanMovingCameraOneFinger() {
    canMovingCameraOneFinger = !canMovingCameraOneFinger;
    WriteBool(CommonStrings::CanMovingCameraOneFinger, canMovingCameraOneFinger);
    return canMovingCameraOneFinger;
}

void GameConfig::SetPublicationRulesAgree() {
    wasPublicationRulesAgree = true;
    WriteBool(CommonStrings::PublicationRulesKey, true);
}

// The field and the store are updated before the hook runs, so a listener that reads either sees
// the new state. The hook may be empty and is then skipped.
bool GameConfig::ToggleNotification() {
    notificationsOn = !notificationsOn;
    WriteBool(CommonStrings::NotificationsKey, notificationsOn);
    if (onNotificationsStateChanged) onNotificationsStateChanged(notificationsOn);
    return notificationsOn;
}

// Unlike ToggleNotification, this does not call the hook, so a listener can use it to record a
// state without being called back.
void GameConfig::SetNotificationsState(bool state) {
    notificationsOn = state;
    WriteBool(CommonStrings::NotificationsKey, state);
}

void GameConfig::SetBannerSize(float newSize) {
    // Changes of up to one pixel are ignored, sparing a write and a new layout. The comparison is
    // with the last accepted size, so small steps add up: from 50, 50.8 is dropped, but 51.2 is
    // then accepted.
    if (std::fabs(newSize - bannerSizePx) <= 1.0f) return;
    bannerSizePx = newSize;
    Preferences::SetFloat(CommonStrings::BannerSizeKey, newSize);
    currentOffset = newSize;
    // Raised last, so handlers that call CurrentOffset already get the new value.
    onOffsetChange.Invoke(newSize);
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::GameConfig)
VELMO_CONFIG_READ(game::configs::ScenesConfig)
VELMO_CONFIG_READ(game::configs::AppDataConfig)
VELMO_CONFIG_READ(game::configs::HostsConfig)
