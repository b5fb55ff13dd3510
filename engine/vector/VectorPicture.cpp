/*
 * Sums shapes, vertices and triangles over the layers anew on each call, so the counts follow any
 * edit without a cached total to refresh.
 */
#include "engine/vector/VectorPicture.h"

namespace engine {

size_t VectorPicture::ShapeCount() const {
    size_t n = 0;
    for (const VectorLayer& l : layers) n += l.shapes.size();
    return n;
}

size_t VectorPicture::VertexCount() const {
    size_t n = 0;
    for (const VectorLayer& l : layers)
        for (const VectorShape& s : l.shapes) n += s.vertices.size();
    return n;
}

size_t VectorPicture::TriangleCount() const {
    size_t n = 0;
    for (const VectorLayer& l : layers)
        for (const VectorShape& s : l.shapes) n += s.triangles.size() / 3;
    return n;
}

}  // namespace engine
