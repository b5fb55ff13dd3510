#pragma once
// One step of the free-mode history: a fill (a colour tapped onto a layer at a world position) or
// a finished brush stroke (the name of the layer's texture file, colour and position zero).
#include <string>

#include "engine/core/Math.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

struct FreeModeTap {
    int layerId = 0;
    GradientColor color;
    engine::Vec2 tapPos;
    bool isPaint = false;
    std::string textureName;

    FreeModeTap() = default;
    // A fill.
    FreeModeTap(int layerId, GradientColor color, engine::Vec2 tapPos)
        : layerId(layerId), color(std::move(color)), tapPos(tapPos) {}
    // A stroke.
    FreeModeTap(int layerId, std::string textureName)
        : layerId(layerId), isPaint(true), textureName(std::move(textureName)) {}

    bool operator==(const FreeModeTap&) const = default;
};

}  // namespace game::coloring
