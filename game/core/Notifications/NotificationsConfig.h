#pragma once
// Editor values of the daily reminder ("NotificationsConfig").
#include <string>

namespace game::core {

struct NotificationsConfig {
    int hourToShow = 17;
    std::string colorIcon = "#FFFFFFFF";
    int testingDelayMinutes = 3;

    static inline auto Fields();  // in game/core/Notifications/NotificationsConfig.cpp

    bool LoadAssets();
};

}  // namespace game::core
