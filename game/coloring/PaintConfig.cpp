#include "game/coloring/PaintConfig.h"

#include "engine/platform/Config.h"

namespace game::coloring {

PaintConfig PaintConfig::Load() {
    PaintConfig c;
    engine::Config::Read("PaintConfig", c);
    return c;
}

}  // namespace game::coloring
