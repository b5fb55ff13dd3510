#include "game/coloring/TouchCameraConfig.h"

#include "engine/platform/Config.h"

namespace game::coloring {

TouchCameraConfig TouchCameraConfig::Load() {
    TouchCameraConfig c;
    engine::Config::Read("TouchCameraConfig", c);
    return c;
}

}  // namespace game::coloring
