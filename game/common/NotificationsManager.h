#pragma once
// The start-up's part of the local notifications: the permission request. The schedule and the
// reminders join this class with their own work; until then it only asks and answers.
#include <functional>

#include "engine/core/Component.h"

namespace game::common {

class NotificationsManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Notifications] ";

    // Asks the device; callback(true) when allowed. The answer comes on a later frame.
    void RequestAuthorization(std::function<void(bool)> callback);

private:
    engine::Routine PermissionRoutine(std::function<void(bool)> callback);
};

}  // namespace game::common
