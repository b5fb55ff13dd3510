#pragma once
// A component beside a VectorRenderer that adjusts the picture's layers (typically their fill
// colours) each time the renderer meshes it. Modifiers run in component order on a fresh copy of
// the asset's layers, so a removed modifier leaves no trace after the next rebuild.
#include <vector>

#include "engine/core/Component.h"
#include "engine/vector/VectorLayer.h"

namespace engine {

class VectorModifier : public Component {
public:
    // layers is null when the renderer has no picture.
    virtual void ModifyLayers(std::vector<VectorLayer>* layers) = 0;
};

}  // namespace engine
