#pragma once
// Editor values of the daily reminder ("NotificationsConfig").
#include <string>

#include "engine/platform/Fields.h"

namespace game::core {

struct NotificationsConfig {
    int hourToShow = 17;
    std::string colorIcon = "#FFFFFFFF";
    int testingDelayMinutes = 3;

    VELMO_FIELDS(NotificationsConfig, hourToShow, colorIcon, testingDelayMinutes)

    bool LoadAssets();
};

}  // namespace game::core
