#pragma once
// Editor values of the daily reminder ("NotificationsConfig").
#include <string>

#include "engine/platform/Config.h"
#include "engine/platform/Json.h"

namespace game::core {

struct NotificationsConfig {
    int hourToShow = 17;
    std::string colorIcon = "#FFFFFFFF";
    int testingDelayMinutes = 3;

    VELMO_FIELDS(NotificationsConfig, hourToShow, colorIcon, testingDelayMinutes)

    bool LoadAssets() { return engine::Config::Read("NotificationsConfig", *this); }
};

}  // namespace game::core
