/*
 * Feeds small contours to the tessellator and judges the mesh by measurable properties, so no test
 * depends on which triangles are chosen. Each test passes contours and a fill rule to Tessellate,
 * which reports success and fills a Result that the checks then read. The helpers build input
 * squares, check triangle orientation and measure the outline left after shared edges cancel. Some
 * tests reuse one tessellator for several inputs, so later calls must not depend on earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/vector/Tessellator.h"

namespace engine {
namespace {

using Contour = Tessellator::Contour;

Contour Square(float x, float y, float size, bool clockwise = false) {
    Contour c = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    // Swapping the second and fourth corners reverses the direction but keeps the start: Square(2,
    // 2, 6, true) runs (2,2), (2,8), (8,8), (8,2).
    if (clockwise) std::swap(c[1], c[3]);
    return c;
}

// Zero-area triangles pass because the bound is inclusive. The index count must be a multiple of
// three, since i + 1 and i + 2 are read unchecked.
void ExpectCounterClockwise(const Tessellator::Result& r) {
    for (size_t i = 0; i < r.triangles.size(); i += 3)
        EXPECT_GE(Tessellator::SignedArea2(r.vertices[r.triangles[i]], r.vertices[r.triangles[i + 1]],
                                           r.vertices[r.triangles[i + 2]]),
                  0.0)
            << "triangle " << i / 3;
}

// Interior edges of a conforming triangulation appear once in each direction; what is left over
// is the outline. Returns the outline length.
double OutlineLength(const Tessellator::Result& r) {
    // Ids go by exact coordinates, not by vertex index, so edges still cancel when two vertices
    // share a position.
    std::map<std::pair<float, float>, int> ids;
    auto id = [&](Vec2 v) {
        return ids.emplace(std::make_pair(v.x, v.y), static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    std::map<std::pair<int, int>, double> lengths;
    for (size_t i = 0; i < r.triangles.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            Vec2 a = r.vertices[r.triangles[i + k]], b = r.vertices[r.triangles[i + (k + 1) % 3]];
            int ia = id(a), ib = id(b);
            if (ia == ib) continue;
            auto key = ia < ib ? std::make_pair(ia, ib) : std::make_pair(ib, ia);
            // Direction gives the sign: 3 to 7 adds one and 7 to 3 takes it away, so an edge
            // shared by two triangles of the same orientation ends at zero. A long edge facing two
            // shorter ones has a different key and stays in the sum.
            edges[key] += ia < ib ? 1 : -1;
            lengths[key] = Vec2::Distance(a, b);
        }
    double sum = 0;
    for (auto& [key, count] : edges) sum += std::abs(count) * lengths[key];
    return sum;
}

struct RuleCase {
    const char* name;
    std::vector<Contour> contours;
    FillRule rule;
    double area;
};

TEST(Tessellator, FillRulesHolesAndSelfIntersections) {
    const Contour bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // Once round the square, then round again: winding two everywhere inside.
    Contour twice = Square(0, 0, 10);
    Contour again = Square(0, 0, 10);
    // Both rounds form one contour, so the step from (0,10) back to (0,0) joins them. Winding two
    // is nonzero but even, hence 100 under one rule and 0 under the other.
    twice.insert(twice.end(), again.begin(), again.end());
    // Expected areas follow from the shapes: the hole leaves 100 - 36 = 64, and the bow-tie is two
    // triangles of base 10 and height 5, 25 each.
    const RuleCase cases[] = {
        {"hole wound backwards, nonzero", {Square(0, 0, 10), Square(2, 2, 6, true)}, FillRule::NonZero, 64},
        {"hole wound backwards, evenodd", {Square(0, 0, 10), Square(2, 2, 6, true)}, FillRule::EvenOdd, 64},
        {"nested same way, nonzero fills", {Square(0, 0, 10), Square(2, 2, 6)}, FillRule::NonZero, 100},
        {"nested same way, evenodd cuts", {Square(0, 0, 10), Square(2, 2, 6)}, FillRule::EvenOdd, 64},
        {"bow-tie", {bowTie}, FillRule::NonZero, 50},
        {"bow-tie evenodd", {bowTie}, FillRule::EvenOdd, 50},
        {"doubled outline, nonzero", {twice}, FillRule::NonZero, 100},
        {"doubled outline, evenodd", {twice}, FillRule::EvenOdd, 0},
        {"clockwise square", {Square(0, 0, 4, true)}, FillRule::NonZero, 16},
    };
    Tessellator tess;
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tessellator::Result r;
        ASSERT_TRUE(tess.Tessellate(c.contours, c.rule, r)) << tess.Error();
        EXPECT_NEAR(Tessellator::Area(r), c.area, 1e-3);
        EXPECT_EQ(r.triangles.size() % 3, 0u);
        // A bad index ends the test here, before ExpectCounterClockwise uses it to read a vertex.
        for (uint32_t i : r.triangles) ASSERT_LT(i, r.vertices.size());
        ExpectCounterClockwise(r);
    }
}

// Area alone would still be 64 if a vertex lay partway along a neighbour's edge; the outline
// length would grow.
TEST(Tessellator, SquareWithHoleIsConforming) {
    Tessellator tess;
    Tessellator::Result r;
    ASSERT_TRUE(tess.Tessellate({Square(0, 0, 10), Square(2, 2, 6)}, FillRule::EvenOdd, r));
    // Outer perimeter 40 plus hole perimeter 24: nothing else survives edge cancellation.
    EXPECT_NEAR(OutlineLength(r), 64, 1e-3);
}

TEST(Tessellator, BowTieGetsOneCrossingVertex) {
    Tessellator tess;
    Tessellator::Result r;
    ASSERT_TRUE(tess.Tessellate({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, FillRule::NonZero, r));
    // Four input corners plus the crossing of y = x and y = 10 - x at (5,5). The crossing is
    // expected last, at index 4, and the assertion guards that access.
    ASSERT_EQ(r.vertices.size(), 5u);
    EXPECT_NEAR(r.vertices[4].x, 5, 1e-5);
    EXPECT_NEAR(r.vertices[4].y, 5, 1e-5);
}

TEST(Tessellator, DegenerateInputGivesNothing) {
    Tessellator tess;
    Tessellator::Result r;
    // Degenerate input counts as success with zero area, not as an error. The first two entries
    // differ: no contours at all, and one contour without points.
    const std::vector<Contour> inputs[] = {
        {},
        {{}},
        {{{1, 1}, {2, 2}}},                  // two points
        {{{0, 0}, {1, 1}, {2, 2}}},          // collinear
        {{{3, 3}, {3, 3}, {3, 3}, {3, 3}}},  // one repeated point
        {{{0, 0}, {5, 0}, {5, 0}, {0, 0}}},  // repeated points only span a line
    };
    for (const auto& in : inputs) {
        ASSERT_TRUE(tess.Tessellate(in, FillRule::NonZero, r)) << tess.Error();
        EXPECT_NEAR(Tessellator::Area(r), 0.0, 1e-9);
    }
    // The instance is still usable afterwards.
    ASSERT_TRUE(tess.Tessellate({Square(0, 0, 2)}, FillRule::NonZero, r));
    EXPECT_NEAR(Tessellator::Area(r), 4, 1e-6);
}

TEST(Tessellator, NonFinitePointIsAnError) {
    Tessellator tess;
    Tessellator::Result r;
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        EXPECT_FALSE(tess.Tessellate({{{0, 0}, {v, 0}, {1, 1}}}, FillRule::NonZero, r));
        EXPECT_FALSE(tess.Error().empty());
        // A failed call must leave no triangles for a caller to draw.
        EXPECT_TRUE(r.triangles.empty());
    }
}

}  // namespace
}  // namespace engine
