/*
 * Answers the permission request with false after one frame, if a callback was given.
 */
#include "game/core/Notifications/NotificationIos.h"

namespace game::core {

engine::Routine NotificationIos::RequestAuthorization(std::function<void(bool)> setState) {
    co_await engine::Wait::Frame();
    if (setState) setState(false);
}

}  // namespace game::core
