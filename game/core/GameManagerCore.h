#pragma once
// The configuration and services half of the app manager: the configs and every app-wide service
// the start-up calls. References are wired by the start scene's builder.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"

namespace game::common {
class AdMobConsentManager;
class AdsManager;
class AnalyticsManager;
class CommonUiManager;
class NotificationsManager;
}  // namespace game::common

namespace game::core {

class GameManagerCore : public engine::Component {
public:
    configs::GameConfig config;
    // The sound manager's configuration (music, sound and vibration switches).
    configs::AudioConfig audioConfig;

    engine::Ref<common::AdsManager> adMobManager;
    engine::Ref<common::NotificationsManager> notificationsManager;
    engine::Ref<common::AdMobConsentManager> consentManager;
    engine::Ref<common::AnalyticsManager> analytics;
    engine::Ref<common::CommonUiManager> uiManager;
    // The music and sound managers are not here yet: their calls go through these hooks.
    std::function<void(int)> launchPlayMusic;
    std::function<void()> playClick;

    common::AdsManager* adsManager() const { return adMobManager.get(); }

    // Asks for the notification permission and records the answer. Without a notifications
    // manager there is nobody to ask: the request counts as answered so start-up goes on.
    void RequestNotif();

protected:
    // Loads the menu scene additively, asynchronously; the edition may load it otherwise.
    virtual void LoadMenuScene();
};

}  // namespace game::core
