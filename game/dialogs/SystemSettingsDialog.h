#pragma once
// Asks the player to grant the gallery permission in the system settings.
#include "game/dialogs/DialogManager.h"

namespace game::dialogs {

class SystemSettingsDialog : public DialogManager {
public:
    void OnGoToSettingsClick();
};

}  // namespace game::dialogs
