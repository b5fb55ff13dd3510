#pragma once
// What a drawable gets from the renderer for one camera pass.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace engine {

struct DrawContext {
    Image& target;
    Rasterizer& rasterizer;
    Affine2 worldToPixels;  // world units to target pixels (y down)
    Rasterizer::Clip clip;  // the camera's viewport in target pixels
    Rect worldView;         // the world rectangle the camera sees, for cheap culling
};

}  // namespace engine
