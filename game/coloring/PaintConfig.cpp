#include "game/coloring/PaintConfig.h"

#include "engine/platform/ConfigRead.h"

namespace game::coloring {

PaintConfig PaintConfig::Load() {
    PaintConfig c;
    engine::Config::Read("PaintConfig", c);
    return c;
}

}  // namespace game::coloring

VELMO_CONFIG_READ(game::coloring::PaintConfig)
