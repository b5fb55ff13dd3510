#include "game/core/Notifications/NotificationsConfig.h"

#include "engine/platform/Config.h"

namespace game::core {

bool NotificationsConfig::LoadAssets() {
    return engine::Config::Read("NotificationsConfig", *this);
}

}  // namespace game::core
