/*
 * Stops scaled game time while hidden and sets the scale to 1 when shown, whatever it was before.
 */
#include "game/core/Analytics/FacebookManager.h"

#include "engine/core/Time.h"

namespace game::core {

void FacebookManager::OnHideGame(bool isGameShown) {
    engine::Time::SetScale(isGameShown ? 1.0 : 0.0);
}

}  // namespace game::core
