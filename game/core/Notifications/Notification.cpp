/*
 * The default permission request, which ends after one frame with its callback uncalled.
 */
#include "game/core/Notifications/Notification.h"

namespace game::core {

engine::Routine Notification::RequestAuthorization(std::function<void(bool)>) {
    co_await engine::Wait::Frame();
}

}  // namespace game::core
