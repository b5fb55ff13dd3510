#include "game/core/Notifications/NotificationsConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::core {

bool NotificationsConfig::LoadAssets() {
    return engine::Config::Read("NotificationsConfig", *this);
}

}  // namespace game::core

VELMO_CONFIG_READ(game::core::NotificationsConfig)
