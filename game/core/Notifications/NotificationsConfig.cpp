#include "game/core/Notifications/NotificationsConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::core {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(NotificationsConfig, hourToShow, colorIcon, testingDelayMinutes)

bool NotificationsConfig::LoadAssets() {
    return engine::Config::Read("NotificationsConfig", *this);
}

}  // namespace game::core

VELMO_CONFIG_READ(game::core::NotificationsConfig)
