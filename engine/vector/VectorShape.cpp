/*
 * Computes a shape's area and bounds directly from its vertices and indices.
 */
#include "engine/vector/VectorShape.h"

#include <cmath>
#include <limits>

namespace engine {

double VectorShape::Area() const {
    double sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Indices are used unchecked, so each must be below vertices.size().
        Vec2 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        sum += std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x));
    }
    return sum * 0.5;
}

void VectorShape::UpdateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starts with an inverted box, so the first vertex replaces all four limits; starting at 0
    // would wrongly include the origin.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 v : vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    bounds = Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
