#pragma once
// Triangulates filled outlines through the GLU tessellator: any number of contours, holes,
// overlaps and self-intersections under the nonzero or even-odd rule. Output triangles all wind
// counter-clockwise (y up). One instance per thread; an instance is reusable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct GLUtesselator;

namespace engine {

enum class FillRule { NonZero, EvenOdd };

class Tessellator {
public:
    using Contour = std::vector<Vec2>;

    struct Result {
        std::vector<Vec2> vertices;
        std::vector<uint32_t> triangles;  // three indices per triangle
    };

    Tessellator();
    ~Tessellator();
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    // False (with Error() set) when GLU reports a failure or an input point is not finite.
    // Contours need not be closed explicitly; ones with fewer than three distinct points add nothing.
    bool Tessellate(const std::vector<Contour>& contours, FillRule rule, Result& out);
    const std::string& Error() const { return error_; }

    // Twice the signed area of a triangle; positive when counter-clockwise.
    static double SignedArea2(Vec2 a, Vec2 b, Vec2 c);
    // Sum of the triangles' absolute areas.
    static double Area(const Result& r);

private:
    GLUtesselator* tess_ = nullptr;
    std::string error_;
};

}  // namespace engine
