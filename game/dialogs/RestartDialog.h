#pragma once
// "Start the picture again?"; its buttons are bound by the scene that holds it.
#include "game/dialogs/DialogManager.h"

namespace game::dialogs {

class RestartDialog : public DialogManager {
public:
    void ShowDialog() override {
        PlayClick();
        DialogManager::ShowDialog();
    }
};

}  // namespace game::dialogs
