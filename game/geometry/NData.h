#pragma once
// The number label of one layer: where it sits (world units) and its box width (0 = not placed).
#include "engine/core/Math.h"

namespace game::geometry {

struct NData {
    engine::Vec2 position;
    float scale = 0.0f;
    static inline auto Fields();  // in game/prep/NumbersFiles.cpp
};

}  // namespace game::geometry
