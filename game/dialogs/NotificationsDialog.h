#pragma once
// The reminders prompt; its buttons are bound by its scene.
#include "game/dialogs/DialogManager.h"

namespace game::dialogs {

class NotificationsDialog : public DialogManager {};

}  // namespace game::dialogs
