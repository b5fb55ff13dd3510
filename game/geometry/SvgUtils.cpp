/*
 * Answers geometric questions about a layered vector picture: which layer lies under a point, how
 * large a layer is and which number label belongs to it. Point lookups go through InsideShape,
 * which tests the bounds and then the triangles. SortNumbers builds on the topmost-layer lookup
 * and returns labels in layer order, the order FindSmallAreas expects. Nothing is kept between
 * calls.
 */
#include "game/geometry/SvgUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/geometry/ColoringConsts.h"
#include "game/utils/CommonUtils.h"

namespace game::geometry {

namespace {

// Twice the signed area of triangle o, a, b; the sign tells on which side of the line from o to a
// the point b lies. The floats are widened first to limit rounding loss.
double Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

double SqrDistance(engine::Vec2 a, engine::Vec2 b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

bool SvgUtils::PointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    constexpr double kSame = 1e-10;
    // All three corners coincide (closer than 1e-5), so the side tests would say nothing; p must
    // then match that one point.
    if (SqrDistance(a, b) < kSame && SqrDistance(a, c) < kSame && SqrDistance(b, c) < kSame)
        return SqrDistance(p, a) < kSame;
    // For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is inside, while (5,1) gives 4,
    // -8, 4 and is outside. Either winding works, since only mixed signs reject, and a point on an
    // edge counts as inside.
    const double d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (neg && pos) return false;
    if (neg || pos) return true;
    // All three signs zero: p is on the line of a flat triangle; it is inside only between its ends.
    return p.x >= std::min({a.x, b.x, c.x}) && p.x <= std::max({a.x, b.x, c.x}) &&
           p.y >= std::min({a.y, b.y, c.y}) && p.y <= std::max({a.y, b.y, c.y});
}

bool SvgUtils::InsideShape(const engine::VectorShape& shape, engine::Vec2 p) {
    // A cheap rejection before the triangle walk; it relies on bounds enclosing all the vertices.
    if (!shape.bounds.Contains(p)) return false;
    const auto& v = shape.vertices;
    const auto& t = shape.triangles;
    const size_t n = v.size();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // A triangle with an index past the vertices is skipped instead of read out of range.
        if (t[i] >= n || t[i + 1] >= n || t[i + 2] >= n) continue;
        if (PointInTriangle(p, v[t[i]], v[t[i + 1]], v[t[i + 2]])) return true;
    }
    return false;
}

namespace {

// Bounds are those of the vertices, so only a shape whose bounds grown by offset hold p can have a
// vertex within offset of it.
bool NearBounds(const engine::VectorShape& shape, engine::Vec2 p, float offset) {
    const engine::Rect& b = shape.bounds;
    return p.x >= b.xMin() - offset && p.x <= b.xMax() + offset && p.y >= b.yMin() - offset &&
           p.y <= b.yMax() + offset;
}

bool HasVertexNear(const engine::VectorShape& shape, engine::Vec2 p, double sqrLimit) {
    for (engine::Vec2 v : shape.vertices)
        if (SqrDistance(v, p) < sqrLimit) return true;
    return false;
}

}  // namespace

// Returns the lowest layer index whose shape holds p. Failing that, and with a positive offset, it
// returns the lowest layer whose first shape has a vertex nearer than offset, else -1. The layers'
// colours are not consulted.
int SvgUtils::GetUncoloredLayerAtPoint(const Layers& layers, engine::Vec2 p, float offset) {
    // One pass over the layers: a hit returns at once; layers close enough for the fallback are
    // noted on the way, so a miss need not walk the picture a second time.
    const bool fallback = offset > 0;
    constexpr size_t kNoted = 32;
    uint32_t noted[kNoted];
    size_t notedCount = 0;
    bool tooMany = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& shapes = layers[i].shapes;
        for (const auto& shape : shapes)
            if (InsideShape(shape, p)) return static_cast<int>(i);
        if (fallback && !shapes.empty() && NearBounds(shapes.front(), p, offset)) {
            if (notedCount < kNoted)
                noted[notedCount++] = static_cast<uint32_t>(i);
            else
                tooMany = true;
        }
    }
    if (!fallback) return -1;
    // Squared distances avoid a root. With offset 5 the limit is 25, and a vertex exactly 5 away
    // does not count.
    const double limit = static_cast<double>(offset) * offset;
    for (size_t k = 0; k < notedCount; ++k)
        if (HasVertexNear(layers[noted[k]].shapes.front(), p, limit)) return static_cast<int>(noted[k]);
    // The noted indices ascend, so the search resumes right after the last one and still finds the
    // lowest match.
    if (tooMany)
        for (size_t i = noted[kNoted - 1] + 1; i < layers.size(); ++i) {
            const auto& shapes = layers[i].shapes;
            if (!shapes.empty() && NearBounds(shapes.front(), p, offset) &&
                HasVertexNear(shapes.front(), p, limit))
                return static_cast<int>(i);
        }
    return -1;
}

int SvgUtils::GetHighestLayerAtPoint(const Layers& layers, engine::Vec2 p) {
    // Walks from the last layer down; the test comes before the decrement, so the unsigned index
    // stops at 0 and an empty picture gives -1.
    for (size_t i = layers.size(); i-- > 0;)
        for (const auto& shape : layers[i].shapes)
            if (InsideShape(shape, p)) return static_cast<int>(i);
    return -1;
}

bool SvgUtils::IsPointAtLayer(std::string_view, const std::vector<engine::VectorShape>& shapes,
                              engine::Vec2 p) {
    // Here p must lie in every shape, whereas the lookups above accept any one; an empty list
    // gives true.
    return std::all_of(shapes.begin(), shapes.end(), [&](const auto& s) { return InsideShape(s, p); });
}

std::vector<engine::Color32> SvgUtils::GetColors32(const Layers& layers) {
    std::vector<engine::Color32> out;
    // One entry per layer, even for a layer without shapes, so indices match the layers.
    out.reserve(layers.size());
    for (const auto& layer : layers)
        out.push_back(layer.shapes.empty() ? ColoringConsts::WhiteColor32
                                           : engine::Color32(layer.shapes.front().fill));
    return out;
}

int SvgUtils::GetActiveLayersCount(const Layers& layers) {
    return static_cast<int>(layers.size());
}

// The weight is the summed triangle area of the first shape only; further shapes do not count.
float SvgUtils::GetLayerWeight(const engine::VectorLayer& layer) {
    if (layer.shapes.empty()) return 0;
    const auto& shape = layer.shapes.front();
    const auto& v = shape.vertices;
    const auto& t = shape.triangles;
    double sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
        sum += utils::CommonUtils::CalculateTriangleArea(v[t[i]], v[t[i + 1]], v[t[i + 2]]);
    }
    return static_cast<float>(sum);
}

std::vector<NData> SvgUtils::SortNumbers(const Layers& layers, const std::vector<NData>& numbers) {
    std::vector<NData> sorted(layers.size());
    for (const NData& label : numbers) {
        const int layer = GetHighestLayerAtPoint(layers, label.position);
        if (layer < 0) continue;
        // The widest label on a layer wins: of 0.02 and 0.05 the second stays, and on a tie the
        // first. A layer that gets no label keeps scale 0, the mark for not placed.
        if (label.scale > sorted[static_cast<size_t>(layer)].scale) sorted[static_cast<size_t>(layer)] = label;
    }
    return sorted;
}

bool SvgUtils::FindSmallAreas(const Layers& layers, std::vector<NData>& numbers, const PlaceLabel& place) {
    bool placed = false;
    const size_t n = std::min(layers.size(), numbers.size());
    for (size_t i = 0; i < n; ++i) {
        const float scale = std::abs(numbers[i].scale);
        if (scale >= 0.0055f) continue;
        // A scale near zero means no label, so place supplies one. A scale of 0.003 is only
        // logged, as is a missing label when no place function is given.
        if (scale < 1e-4f && place) {
            numbers[i] = place(layers[i], static_cast<int>(i));
            placed = true;
        } else {
            engine::Log::Info("[Svg Utils] Very small area at " + std::to_string(i));
        }
    }
    // True as soon as place was called once, whatever label it returned.
    return placed;
}

}  // namespace game::geometry
