#pragma once
// Triangle mesh: positions, optional UVs and per-vertex colours, and an index list (three per
// triangle). Attributes whose count does not match the positions are treated as absent.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Revision.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    bool hasUvs() const { return !uvs_.empty() && uvs_.size() == positions_.size(); }
    bool hasColors() const { return !colors_.empty() && colors_.size() == positions_.size(); }
    uint64_t revision() const { return revision_.value(); }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Setting fewer positions than the indices need drops the triangles (logged), so a mesh never
    // holds an index past its vertices.
    void SetPositions(std::vector<Vec3> positions);
    void SetPositions(const std::vector<Vec2>& positions, float z = 0);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);
    // Refused (logged, previous triangles kept) when the count is not a multiple of three or an
    // index is out of range.
    bool SetTriangles(std::vector<uint32_t> triangles);
    void Clear();
    void RecalculateBounds();

    // The triangles' boundary for the rasteriser (Rasterizer::BuildOutline), built for the current
    // state by PrepareOutline; null until then and after a change. Prepare on the thread that owns
    // the mesh (a drawable's PrepareDraw); render workers only read it.
    void PrepareOutline() const {
        if (outlineRevision_ != revision_.value()) RebuildOutline();
    }
    const std::vector<uint32_t>* outline() const {
        return outlineRevision_ == revision_.value() ? &outline_ : nullptr;
    }

private:
    std::vector<Vec3> positions_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    std::string name_;
    Revision revision_;
    void RebuildOutline() const;  // PrepareOutline's work once something changed
    mutable std::vector<uint32_t> outline_;
    mutable uint64_t outlineRevision_ = 0;
};

}  // namespace engine
