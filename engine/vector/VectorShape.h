#pragma once
// One filled region: world-space vertices (y up), counter-clockwise triangles, its fill colour
// and the bounds of its vertices.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

struct VectorShape {
    std::vector<Vec2> vertices;
    std::vector<uint32_t> triangles;  // three vertex indices per triangle
    Color fill;
    Rect bounds;

    // Sum of the triangles' areas.
    double Area() const;
    // Recomputes bounds from the vertices (empty rectangle at the origin for none).
    void UpdateBounds();
};

}  // namespace engine
