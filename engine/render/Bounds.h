/*
 * Holds a box as two corners and derives the rest from them on each call, so the corners are the
 * only state to keep consistent.
 */
#pragma once
// Axis-aligned box given by its minimum and maximum corners.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 min;
    Vec3 max;

    constexpr Vec3 center() const { return (min + max) * 0.5f; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Vec3 extents() const { return (max - min) * 0.5f; }
    constexpr Rect rect() const { return Rect::MinMax(min.x, min.y, max.x, max.y); }
    constexpr bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Only ever grows the box. Starting with min and max on one point and adding the others gives
    // their tightest box.
    void Encapsulate(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
