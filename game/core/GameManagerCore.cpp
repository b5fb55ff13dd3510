#include "game/core/GameManagerCore.h"

#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameSessionData.h"
#include "game/core/Notifications/NotificationsManager.h"

namespace game::core {

void GameManagerCore::RequestNotif() {
    auto* notifications = notificationsManager.get();
    if (!notifications) {
        GameSessionData::wasRequestNotifCompleted = true;
        return;
    }
    engine::Ref<GameManagerCore> self(this);
    notifications->RequestAuthorization([self](bool allowed) {
        if (auto* gm = self.get()) gm->config.SetNotificationsState(allowed);
        GameSessionData::wasRequestNotifCompleted = true;
    });
}

void GameManagerCore::LoadMenuScene() {
    engine::App::Get().scenes().LoadSceneAsync(config.scenesConfig.menuScene,
                                               engine::LoadSceneMode::Additive);
}

}  // namespace game::core
