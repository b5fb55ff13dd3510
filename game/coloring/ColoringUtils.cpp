/*
 * Takes the device class from the running game's configuration and asks DeviceUtils only when
 * there is no GameManager.
 */
#include "game/coloring/ColoringUtils.h"

#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/utils/DeviceUtils.h"

namespace game::coloring {

bool ColoringUtils::IsTablet() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.IsTablet();
    return utils::DeviceUtils::IsTablet();
}

}  // namespace game::coloring
