#include "game/coloring/TouchCameraConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::coloring {

TouchCameraConfig TouchCameraConfig::Load() {
    TouchCameraConfig c;
    engine::Config::Read("TouchCameraConfig", c);
    return c;
}

}  // namespace game::coloring

VELMO_CONFIG_READ(game::coloring::TouchCameraConfig)
