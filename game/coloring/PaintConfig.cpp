#include "game/coloring/PaintConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::coloring {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(PaintConfig, textureSize, minSize, hardness, spacing, speed, minimalDistanceToPaint)

PaintConfig PaintConfig::Load() {
    PaintConfig c;
    engine::Config::Read("PaintConfig", c);
    return c;
}

}  // namespace game::coloring

VELMO_CONFIG_READ(game::coloring::PaintConfig)
