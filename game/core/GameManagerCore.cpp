/*
 * Owns the configs behind a pointer and carries out two start-up steps: the notification
 * permission, whose completion is published through a session flag, and the menu load.
 */
#include "game/core/GameManagerCore.h"

#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/GameSessionData.h"
#include "game/core/Notifications/NotificationsManager.h"

namespace game::core {

struct GameManagerCore::Configs {
    configs::GameConfig game;
    configs::AudioConfig audio;
};

// The two references bind to objects inside configs_, so configs_ has to stay declared before them
// and must not be replaced later.
GameManagerCore::GameManagerCore()
    : configs_(std::make_unique<Configs>()), config(configs_->game), audioConfig(configs_->audio) {}

GameManagerCore::~GameManagerCore() = default;

void GameManagerCore::RequestNotif() {
    auto* notifications = notificationsManager.get();
    if (!notifications) {
        GameSessionData::wasRequestNotifCompleted = true;
        return;
    }
    engine::Ref<GameManagerCore> self(this);
    notifications->RequestAuthorization([self](bool allowed) {
        // The handle reads as null if the manager was destroyed while the question was open. The
        // answer is stored before the flag is raised, so whoever waits for the flag finds it in
        // the config.
        if (auto* gm = self.get()) gm->config.SetNotificationsState(allowed);
        GameSessionData::wasRequestNotifCompleted = true;
    });
}

void GameManagerCore::LoadMenuScene() {
    engine::App::Get().scenes().LoadSceneAsync(config.scenesConfig.menuScene,
                                               engine::LoadSceneMode::Additive);
}

}  // namespace game::core
