#pragma once
// An imported vector picture: the canvas rectangle (centred on the origin, world units) and its
// layers in drawing order, the first drawn first.
#include <cstddef>
#include <vector>

#include "engine/vector/VectorLayer.h"

namespace engine {

struct VectorPicture {
    Rect canvas;
    std::vector<VectorLayer> layers;

    size_t ShapeCount() const;
    size_t VertexCount() const;
    size_t TriangleCount() const;
};

}  // namespace engine
