/*
 * Stores vertex attributes and triangle indices, and bumps a revision when they change so that
 * derived data can be recognised as stale. Triangles are checked against the current positions, so
 * positions must be set first. The outline is such derived data, rebuilt on request and tagged
 * with the revision it was built from.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/Rasterizer.h"

namespace engine {

void Mesh::SetPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
    // One bad index drops the whole list: with 3 positions left, an index of 3 is enough.
    for (uint32_t i : triangles_) {
        if (i >= positions_.size()) {
            Log::Error("[Mesh] " + name_ + ": fewer vertices than the triangles use; triangles dropped");
            triangles_.clear();
            break;
        }
    }
    // Also bumps the revision, which is why this method does not do so itself.
    RecalculateBounds();
}

void Mesh::SetPositions(const std::vector<Vec2>& positions, float z) {
    std::vector<Vec3> p;
    p.reserve(positions.size());
    for (const Vec2& v : positions) p.emplace_back(v, z);
    SetPositions(std::move(p));
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    revision_.Bump();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    revision_.Bump();
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    VELMO_CHECK_MSG(triangles.size() % 3 == 0, "[Mesh]",
                    name_ + ": index count " + std::to_string(triangles.size()) + " is not a multiple of 3",
                    return false);
    // Every index is checked before the move below, so a refusal leaves the old list in place.
    for (uint32_t i : triangles)
        VELMO_CHECK_MSG(i < positions_.size(), "[Mesh]",
                        name_ + ": triangle index " + std::to_string(i) + " out of range (" +
                            std::to_string(positions_.size()) + " vertices)",
                        return false);
    triangles_ = std::move(triangles);
    revision_.Bump();
    return true;
}

void Mesh::Clear() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    // Outdates the stored outline too, which is not cleared here.
    revision_.Bump();
}

void Mesh::RebuildOutline() const {
    std::vector<Vec2> xy(positions_.size());
    for (size_t i = 0; i < positions_.size(); ++i) xy[i] = positions_[i].xy();
    Rasterizer::BuildOutline(xy.data(), xy.size(), triangles_.data(), triangles_.size(), outline_);
    // Tagged after building, so outline() returns it until the next bump.
    outlineRevision_ = revision_.value();
}

void Mesh::RecalculateBounds() {
    if (positions_.empty()) {
        bounds_ = {};
    } else {
        // Seeded from the first vertex so the box spans only real points: x values 3 and 5 give
        // 3..5, not 0..5.
        bounds_ = {positions_[0], positions_[0]};
        for (const Vec3& p : positions_) bounds_.Encapsulate(p);
    }
    revision_.Bump();
}

}  // namespace engine
