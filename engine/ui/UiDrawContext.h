#pragma once
// What a graphic gets when the UI is composited: the screen image, a rasteriser, the transform from
// its rectangle's local space to screen pixels (y down), the clip of the masks above it and the
// alpha of its canvas groups.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace engine::ui {

struct UiDrawContext {
    engine::Image& target;
    Rasterizer& rasterizer;
    Affine2 localToScreen;
    Rasterizer::Clip clip;
    float alpha = 1;
    float pixelScale = 1;  // screen pixels per local unit
};

}  // namespace engine::ui
