#pragma once
// Places the number label of one layer: the boundary of its first shape is found from the
// triangles (edges used by one triangle only), candidate points are taken inside every triangle,
// and the candidate farthest from the boundary wins; that distance becomes the label's scale.
// Single precision throughout, so the scale thresholds behave as tuned.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorShape.h"
#include "game/geometry/NData.h"

namespace game::prep {

struct Edge {
    engine::Vec2 V1, V2;
};

struct PointWithRadius {
    engine::Vec2 Point;
    float Radius = 0.0f;
    std::string ToString() const;
};

class NewPositionsFinder {
public:
    // The label of a layer. A layer without triangles gets a warning and a label of scale 0 at the
    // centre of its bounds, so the rest of the picture is still placed.
    static geometry::NData FindLayerCenterStraight(std::string_view name, const std::vector<engine::VectorShape>& shapes,
                                                   int id);

    // The boundary edges of a triangle mesh: edges shared by two triangles (either direction, end
    // points within squared distance 1e-10) cancel out.
    static std::vector<Edge> FindBoundary(const engine::VectorShape& shape);
    // Candidates in order: per triangle the midpoints of its edges (i0,i1), (i1,i2), (i2,i0) that lie
    // on no boundary edge, its centroid, then the midpoints between corners i0, i1, i2 and the centroid.
    static std::vector<PointWithRadius> FindInnerPoints(const engine::VectorShape& shape, const std::vector<Edge>& boundary);
    // Distance from p to the closest point of segment e.
    static float DistanceToEdge(engine::Vec2 p, const Edge& e);
    // The label's scale for a distance to the boundary.
    static float ScaleForRadius(float r);
};

}  // namespace game::prep
