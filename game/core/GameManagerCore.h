#pragma once
// The configuration and services half of the app manager: the configs and every app-wide service
// the start-up calls. References are wired by the start scene's builder.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::common {
class CommonUiManager;
}  // namespace game::common
namespace game::configs {
class AudioConfig;
class GameConfig;
}  // namespace game::configs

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
    // The configs live out of line so that only the code that reads them includes their headers.
    struct Configs;
    std::unique_ptr<Configs> configs_;

public:
    GameManagerCore();
    ~GameManagerCore() override;
    GameManagerCore(const GameManagerCore&) = delete;
    GameManagerCore& operator=(const GameManagerCore&) = delete;

    configs::GameConfig& config;
    // The sound manager's configuration (music, sound and vibration switches).
    configs::AudioConfig& audioConfig;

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
