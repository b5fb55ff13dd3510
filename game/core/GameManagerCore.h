#pragma once
// The configuration and services half of the app manager: the configs and every app-wide service
// the start-up calls. References are wired by the start scene's builder.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"

namespace game::common {
class CommonUiManager;
}  // namespace game::common

namespace game::core {

class AdMobConsentManager;
class AdsManager;
class AnalyticsManager;
class IosTrackingManager;
class FirebaseCloudMessaging;
class MusicManager;
class NotificationsManager;
class SoundsVibroManager;

class GameManagerCore : public engine::Component {
public:
    configs::GameConfig config;
    // The sound manager's configuration (music, sound and vibration switches).
    configs::AudioConfig audioConfig;

    engine::Ref<AdsManager> adMobManager;
    engine::Ref<NotificationsManager> notificationsManager;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<SoundsVibroManager> soundVibroManager;
    // The cloud-messaging topic; on this object so its wait outlives the menu load.
    engine::Ref<FirebaseCloudMessaging> cloudMessaging;
    engine::Ref<AdMobConsentManager> consentManager;
    engine::Ref<IosTrackingManager> iosTrackingManager;
    engine::Ref<AnalyticsManager> analytics;
    engine::Ref<common::CommonUiManager> uiManager;

    AdsManager* adsManager() const { return adMobManager.get(); }

    // Asks for the notification permission and records the answer. Without a notifications
    // manager there is nobody to ask: the request counts as answered so start-up goes on.
    void RequestNotif();

protected:
    // Loads the menu scene additively, asynchronously; the edition may load it otherwise.
    virtual void LoadMenuScene();
};

}  // namespace game::core
