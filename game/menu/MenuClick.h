#pragma once
// The interface click of the menu's own controls, on the app's sounds manager.
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"

namespace game::menu {

inline void PlayMenuClick() {
    if (auto* gm = core::GameManager::Instance.get(); gm && gm->soundVibroManager)
        gm->soundVibroManager->PlayClick();
}

}  // namespace game::menu
