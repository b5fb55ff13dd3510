/*
 * Finds the roomiest spot inside a layer's mesh for its label and a scale to fit it.
 * FindLayerCenterStraight runs the steps in order: FindBoundary extracts the outline,
 * FindInnerPoints proposes spots inside, each spot gets its distance to the nearest outline edge
 * as radius, and the largest radius wins and goes through ScaleForRadius. Vertices are compared by
 * position, through the ids of a VertexIds object, since triangles may repeat a vertex under
 * different indices. Those ids have meaning only within the object that gave them.
 */
#include "game/prep/NewPositionsFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"

namespace game::prep {

namespace {

// The square of kCell; the two must change together, or the neighbour search in Id could miss a
// match.
constexpr float kSameSqr = 1e-10f;
// Vertices closer than sqrt(1e-10) count as one; a grid of that cell size with a look at the
// neighbouring cells finds them without comparing every pair.
constexpr double kCell = 1e-5;

int64_t CellOf(float v) { return static_cast<int64_t>(std::floor(static_cast<double>(v) / kCell)); }

// Different cells may share a key. That does no harm, because Id confirms each candidate by its
// distance.
uint64_t CellKey(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cy);
}

float SqrDist(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Gives every vertex position a canonical id; positions within the tolerance share one.
class VertexIds {
public:
    uint32_t Id(engine::Vec2 p) {
        const int64_t cx = CellOf(p.x), cy = CellOf(p.y);
        // A point within the tolerance lies at most one cell away on each axis, so nine cells are
        // enough.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = cells_.find(CellKey(cx + dx, cy + dy));
                if (it == cells_.end()) continue;
                // The comparison is with the first point stored under an id, so matches do not
                // chain: after x = 0, a point at 0.000008 shares its id, but one at 0.000016 gets
                // a new one.
                for (uint32_t id : it->second)
                    if (SqrDist(points_[id], p) < kSameSqr) return id;
            }
        const auto id = static_cast<uint32_t>(points_.size());
        points_.push_back(p);
        cells_[CellKey(cx, cy)].push_back(id);
        return id;
    }

private:
    std::vector<engine::Vec2> points_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
};

uint64_t EdgeKey(uint32_t a, uint32_t b) {
    // Sorting makes the key independent of direction: (7, 3) and (3, 7) both put 3 in the high
    // half and 7 in the low one.
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool ValidTriangle(const engine::VectorShape& s, size_t i) {
    const auto n = s.vertices.size();
    return s.triangles[i] < n && s.triangles[i + 1] < n && s.triangles[i + 2] < n;
}

// Chains the boundary into closed loops; a loop that does not close means the mesh has a loose end.
void CheckContours(const std::vector<std::pair<uint32_t, uint32_t>>& edges, int id) {
    // Lists, for each vertex id, the edges that touch it.
    std::unordered_map<uint32_t, std::vector<size_t>> at;
    for (size_t i = 0; i < edges.size(); ++i) {
        at[edges[i].first].push_back(i);
        at[edges[i].second].push_back(i);
    }
    std::vector<bool> used(edges.size(), false);
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        const uint32_t first = edges[start].first;
        uint32_t end = edges[start].second;
        bool closed = false;
        // Each step uses up one edge, so the walk ends either back at the first vertex or where no
        // unused edge is left.
        for (;;) {
            if (end == first) {
                closed = true;
                break;
            }
            size_t next = edges.size();
            for (size_t e : at[end])
                if (!used[e]) {
                    next = e;
                    break;
                }
            if (next == edges.size()) break;
            used[next] = true;
            // Edges may be stored in either direction, so the walk leaves by whichever end it did
            // not enter.
            end = edges[next].first == end ? edges[next].second : edges[next].first;
        }
        // Only reported; the placement goes on with the same boundary.
        if (!closed) engine::Log::Warning("[Positions Finder] Uncomplete contour with id " + std::to_string(id));
    }
}

}  // namespace

std::string PointWithRadius::ToString() const {
    return "point (" + std::to_string(Point.x) + ", " + std::to_string(Point.y) + ") with radius " + std::to_string(Radius);
}

std::vector<Edge> NewPositionsFinder::FindBoundary(const engine::VectorShape& shape) {
    VertexIds ids;
    struct Seen {
        int count = 0;
        size_t order = 0;
        uint32_t a = 0, b = 0;
    };
    std::unordered_map<uint64_t, Seen> seen;
    size_t order = 0;
    const auto& t = shape.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // A triangle with an index past the vertices is skipped whole; FindInnerPoints does the
        // same, so both see the same triangles.
        if (!ValidTriangle(shape, i)) continue;
        const uint32_t c[3] = {ids.Id(shape.vertices[t[i]]), ids.Id(shape.vertices[t[i + 1]]),
                               ids.Id(shape.vertices[t[i + 2]])};
        const uint32_t v[3] = {t[i], t[i + 1], t[i + 2]};
        for (int k = 0; k < 3; ++k) {
            // Counts how often each side occurs. In a square made of two triangles the diagonal is
            // met twice and drops out, while the four outer sides are met once and stay.
            Seen& s = seen[EdgeKey(c[k], c[(k + 1) % 3])];
            if (s.count++ == 0) {
                s.order = order++;
                s.a = v[k];
                s.b = v[(k + 1) % 3];
            }
        }
    }
    // An edge met an odd number of times survives the pairwise cancelling.
    std::vector<std::pair<size_t, Edge>> kept;
    for (const auto& [key, s] : seen)
        if (s.count % 2 == 1) kept.push_back({s.order, Edge{shape.vertices[s.a], shape.vertices[s.b]}});
    // The map has no fixed iteration order, so the edges are put back in the order they were first
    // met, which keeps the result repeatable.
    std::sort(kept.begin(), kept.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Edge> out;
    out.reserve(kept.size());
    for (auto& [o, e] : kept) out.push_back(e);
    return out;
}

std::vector<PointWithRadius> NewPositionsFinder::FindInnerPoints(const engine::VectorShape& shape,
                                                                 const std::vector<Edge>& boundary) {
    VertexIds ids;
    std::unordered_map<uint64_t, bool> onBoundary;
    // Boundary and triangles must go through the same VertexIds, or their keys could not be
    // compared.
    for (const Edge& e : boundary) onBoundary[EdgeKey(ids.Id(e.V1), ids.Id(e.V2))] = true;
    std::vector<PointWithRadius> out;
    const auto& t = shape.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (!ValidTriangle(shape, i)) continue;
        const engine::Vec2 p[3] = {shape.vertices[t[i]], shape.vertices[t[i + 1]], shape.vertices[t[i + 2]]};
        for (int k = 0; k < 3; ++k) {
            const engine::Vec2 a = p[k], b = p[(k + 1) % 3];
            // The middle of a boundary side has no room around it, so only inner sides offer one.
            if (onBoundary.count(EdgeKey(ids.Id(a), ids.Id(b)))) continue;
            out.push_back({{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}, 0.0f});
        }
        const engine::Vec2 c{(p[0].x + p[1].x + p[2].x) / 3.0f, (p[0].y + p[1].y + p[2].y) / 3.0f};
        out.push_back({c, 0.0f});
        // Adds the points halfway from the centroid to each corner. A lone triangle thus yields
        // four candidates, and the two-triangle square ten, its diagonal's middle counted once per
        // triangle.
        for (int k = 0; k < 3; ++k) out.push_back({{(p[k].x + c.x) / 2.0f, (p[k].y + c.y) / 2.0f}, 0.0f});
    }
    return out;
}

float NewPositionsFinder::DistanceToEdge(engine::Vec2 p, const Edge& e) {
    const float dx = e.V2.x - e.V1.x, dy = e.V2.y - e.V1.y;
    const float len2 = dx * dx + dy * dy;
    float u = len2 > 0.0f ? ((p.x - e.V1.x) * dx + (p.y - e.V1.y) * dy) / len2 : 0.0f;
    // Holds the foot of the perpendicular on the segment. For the edge (0, 0) to (10, 0) and the
    // point (13, 4), u drops from 1.3 to 1 and the distance is 5. A zero-length edge is measured
    // from V1.
    u = std::clamp(u, 0.0f, 1.0f);
    const engine::Vec2 q{e.V1.x + u * dx, e.V1.y + u * dy};
    return std::sqrt(SqrDist(p, q));
}

float NewPositionsFinder::ScaleForRadius(float r) {
    // Grows with the radius up to a cap of 0.35: 0.12 gives 0.15, 0.2 gives 0.3, and 0.3 already
    // gives 0.35.
    if (r > 0.1f) return std::min(1.5f * r, 0.1f + 0.25f * std::clamp(r / 0.1f - 1.0f, 0.0f, 1.0f));
    // The factor slides from 1.8 at a radius of 0.025 down to 1.5 at 0.07, so 0.05 gives about
    // 0.082. The result never falls below 0.005.
    const float t = r < 0.025f ? 0.0f : (std::min(r, 0.07f) - 0.025f) / 0.045f;
    return std::max(r * (1.8f - 0.29999995f * t), 0.005f);
}

geometry::NData NewPositionsFinder::FindLayerCenterStraight(std::string_view name,
                                                            const std::vector<engine::VectorShape>& shapes, int id) {
    geometry::NData result;
    if (shapes.empty() || shapes.front().triangles.size() < 3) {
        // Even without triangles the centre of the bounds is returned, provided there is a shape;
        // the scale keeps its default.
        if (!shapes.empty()) result.position = shapes.front().bounds.center();
        engine::Log::Warning("[Positions Finder] Layer " + std::to_string(id) + " (" + std::string(name) +
                             ") has no triangles; its label is left unplaced");
        return result;
    }
    // Only the first shape takes part in the search.
    const engine::VectorShape& shape = shapes.front();
    const std::vector<Edge> boundary = FindBoundary(shape);
    {
        VertexIds ids;
        std::vector<std::pair<uint32_t, uint32_t>> chain;
        chain.reserve(boundary.size());
        for (const Edge& e : boundary) chain.push_back({ids.Id(e.V1), ids.Id(e.V2)});
        CheckContours(chain, id);
    }
    std::vector<PointWithRadius> points = FindInnerPoints(shape, boundary);
    // Reached when every triangle was skipped for a bad index.
    if (points.empty()) {
        engine::Log::Warning("[Positions Finder] Empty list for layer " + std::to_string(id));
        result.position = shape.bounds.center();
        return result;
    }
    for (PointWithRadius& p : points) {
        // If all sides cancelled and no boundary is left, the radius stays at this maximum and the
        // scale comes out at its cap.
        float best = std::numeric_limits<float>::max();
        for (const Edge& e : boundary) best = std::min(best, DistanceToEdge(p.Point, e));
        p.Radius = best;
    }
    const PointWithRadius* max = &points.front();
    // The strict comparison keeps the earliest candidate on a tie.
    for (const PointWithRadius& p : points)
        if (p.Radius > max->Radius) max = &p;
    result.position = max->Point;
    result.scale = ScaleForRadius(max->Radius);
    // Met by radii up to about 0.003; the result is logged but still returned.
    if (result.scale <= 0.0055f) {
        engine::Log::Info("[Positions Finder] Very small area " + max->ToString());
        engine::Log::Info("[Positions Finder] Very small area at " + std::to_string(id));
    }
    return result;
}

}  // namespace game::prep
