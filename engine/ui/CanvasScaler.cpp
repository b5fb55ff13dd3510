/*
 * Derives the scale from the ratio of screen to reference on each axis, or uses the constant
 * factor when a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(float w, float h) const {
    if (mode == Mode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        w <= 0 || h <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
    switch (matchMode) {
        case MatchMode::Expand:
            return std::min(sx, sy);
        case MatchMode::Shrink:
            return std::max(sx, sy);
        case MatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps the scale symmetric between widening and narrowing.
    float t = math::Clamp01(matchWidthOrHeight);
    // With sx 2, sy 0.5 and t 0.5, the logs 1 and -1 blend to 0 and the scale is 1; a linear blend
    // would give 1.25.
    return std::pow(2.0f, math::LerpUnclamped(std::log2(sx), std::log2(sy), t));
}

}  // namespace engine::ui
