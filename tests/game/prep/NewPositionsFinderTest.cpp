/*
 * Checks where a region's label goes and how large it gets, on hand-made meshes and imported svg
 * paths. FindLayerCenterStraight picks the candidate point farthest from the outline, and
 * ScaleForRadius turns that distance into a scale. A scale of 0 marks a layer without a placed
 * label: SortNumbers assigns stored labels to layers and leaves 0 where it has none, and
 * FindSmallAreas fills those gaps through a callback.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/vector/SvgImporter.h"
#include "game/geometry/SvgUtils.h"
#include "game/prep/NewPositionsFinder.h"

namespace {

using engine::Vec2;
using engine::VectorShape;
using game::geometry::NData;
using game::geometry::SvgUtils;
using game::prep::NewPositionsFinder;

VectorShape Shape(std::vector<Vec2> vertices, std::vector<uint32_t> triangles) {
    VectorShape s;
    s.vertices = std::move(vertices);
    s.triangles = std::move(triangles);
    s.UpdateBounds();
    return s;
}

engine::VectorPicture Import(const std::string& body) {
    engine::VectorPicture picture;
    engine::SvgImporter importer;
    EXPECT_TRUE(importer.Import(
        "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='0 0 400 400'>" + body + "</svg>",
        picture))
        << importer.Error();
    return picture;
}

// Measures from p to the outline edge by edge, as a check on the search in
// FindLayerCenterStraight. A shape without boundary edges gives the largest float.
float BruteDistance(const VectorShape& shape, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (const auto& e : NewPositionsFinder::FindBoundary(shape))
        best = std::min(best, NewPositionsFinder::DistanceToEdge(p, e));
    return best;
}

// From 0.01 to 0.025 the scale is 1.8 times the radius and at 0.07 it is 1.5 times; 0.05 lies
// between, at 1.633. The smallest case stops at 0.005, where 0.002 * 1.8 would be 0.0036, and the
// largest at 0.35, where 0.5 * 1.5 would be 0.75.
TEST(NewPositionsFinderTest, ScaleFollowsTheRadiusInBothRanges) {
    // The drop just above 0.1 belongs to the formula: small labels grow faster than large ones.
    const struct {
        float r, scale;
    } cases[] = {{0.002f, 0.005f}, {0.01f, 0.018f},  {0.02f, 0.036f},     {0.025f, 0.045f},
                 {0.05f, 0.081667f}, {0.07f, 0.105f}, {0.1f, 0.15f},      {0.1001f, 0.10025f},
                 {0.15f, 0.225f},  {0.2f, 0.3f},     {0.5f, 0.35f}};
    for (const auto& c : cases) EXPECT_NEAR(NewPositionsFinder::ScaleForRadius(c.r), c.scale, 2e-5f) << c.r;
}

TEST(NewPositionsFinderTest, SquareOfTwoTrianglesLabelsItsDiagonalMidpoint) {
    const VectorShape square = Shape({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3});
    // Two triangles have six edges; the diagonal belongs to both and so is no boundary, which
    // leaves four. Its midpoint is 0.5 from each side, and that radius gives the scale of 0.35.
    EXPECT_EQ(NewPositionsFinder::FindBoundary(square).size(), 4u);
    const NData label = NewPositionsFinder::FindLayerCenterStraight("square", {square}, 0);
    EXPECT_FLOAT_EQ(label.position.x, 0.5f);
    EXPECT_FLOAT_EQ(label.position.y, 0.5f);
    EXPECT_FLOAT_EQ(label.scale, 0.35f);
}

TEST(NewPositionsFinderTest, TiesKeepTheFirstCandidate) {
    // Two separate unit squares whose centres are equally far from their sides: the first wins.
    const VectorShape twins = Shape({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {3, 0}, {3, 1}, {2, 1}},
                                    {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    // The midpoints at x 0.5 and 2.5 both have radius 0.5, so a later candidate must be strictly
    // better to win. Letting equals win would move the label to the second square.
    const NData label = NewPositionsFinder::FindLayerCenterStraight("twins", {twins}, 0);
    EXPECT_FLOAT_EQ(label.position.x, 0.5f);
    EXPECT_FLOAT_EQ(label.position.y, 0.5f);
}

// In both shapes the middle of the bounding box, 200 200, lies outside the region, so a label put
// there would fail. Import turns 100 svg units into 1: the L's arm is 1 wide, which halves to 0.5,
// and the ring's band of 60 halves to 0.3.
TEST(NewPositionsFinderTest, LabelsLieInsideConcaveAndHoledRegions) {
    const struct {
        const char* what;
        std::string svg;
        float maxRadius;  // the widest band of the region, halved
    } cases[] = {
        {"L shape", "<path fill='#f00' d='M0 0 H400 V100 H100 V400 H0 Z'/>", 0.5f},
        {"ring", "<path fill='#0f0' fill-rule='evenodd' d='M0 0 H400 V400 H0 Z M60 60 V340 H340 V60 Z'/>", 0.3f},
    };
    for (const auto& c : cases) {
        const auto picture = Import(c.svg);
        ASSERT_EQ(picture.layers.size(), 1u) << c.what;
        const auto& shape = picture.layers[0].shapes.front();
        const NData label = NewPositionsFinder::FindLayerCenterStraight(c.what, picture.layers[0].shapes, 0);
        EXPECT_TRUE(SvgUtils::InsideShape(shape, label.position)) << c.what;
        const float r = BruteDistance(shape, label.position);
        EXPECT_GT(r, 0.1f) << c.what;
        EXPECT_LE(r, c.maxRadius + 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(label.scale, NewPositionsFinder::ScaleForRadius(r)) << c.what;
    }
}

TEST(NewPositionsFinderTest, LayerWithoutTrianglesIsLeftUnplaced) {
    const VectorShape empty = Shape({{1, 1}, {3, 3}}, {});
    const auto seq = engine::Log::Memory().NextSeq();
    // Without triangles there is no region to search, so the position falls back to the middle of
    // the bounds, (1 + 3) / 2 = 2, and scale 0 marks the layer as unplaced.
    const NData label = NewPositionsFinder::FindLayerCenterStraight("empty", {empty}, 4);
    EXPECT_EQ(label.scale, 0.0f);
    EXPECT_FLOAT_EQ(label.position.x, 2.0f);
    EXPECT_TRUE(engine::Log::Memory().Contains("no triangles", seq));
    EXPECT_EQ(NewPositionsFinder::FindLayerCenterStraight("none", {}, 5).scale, 0.0f);
}

TEST(NewPositionsFinderTest, SortNumbersAndFindSmallAreas) {
    // Layer 1 lies over layer 0's right half, so a label there belongs to the topmost, layer 1.
    std::vector<engine::VectorLayer> layers(3);
    layers[0].shapes = {Shape({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3})};
    layers[1].shapes = {Shape({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {0, 1, 2, 0, 2, 3})};
    layers[2].shapes = {Shape({{5, 5}, {6, 5}, {6, 6}, {5, 6}}, {0, 1, 2, 0, 2, 3})};
    const std::vector<NData> stored = {
        {{0.5f, 0.5f}, 0.2f},   // layer 0
        {{1.5f, 0.5f}, 0.1f},   // layer 1
        {{1.6f, 0.5f}, 0.3f},   // layer 1 again, larger: wins
        {{1.4f, 0.5f}, 0.05f},  // layer 1, smaller: dropped
        {{9, 9}, 0.4f},         // over no layer: dropped
    };
    std::vector<NData> sorted = SvgUtils::SortNumbers(layers, stored);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_FLOAT_EQ(sorted[0].scale, 0.2f);
    EXPECT_FLOAT_EQ(sorted[1].scale, 0.3f);
    EXPECT_FLOAT_EQ(sorted[1].position.x, 1.6f);
    EXPECT_EQ(sorted[2].scale, 0.0f);

    sorted[0].scale = 0.003f;  // tiny but placed: only logged
    int placedCalls = 0;
    const auto place = [&](const engine::VectorLayer& layer, int i) {
        ++placedCalls;
        return NewPositionsFinder::FindLayerCenterStraight(layer.name, layer.shapes, i);
    };
    const auto seq = engine::Log::Memory().NextSeq();
    // Layer 2 alone has scale 0, so the callback runs once and the result is true. In the second
    // call below no layer is left at 0, and it returns false although layer 0 is still tiny.
    EXPECT_TRUE(SvgUtils::FindSmallAreas(layers, sorted, place));
    EXPECT_EQ(placedCalls, 1);
    EXPECT_FLOAT_EQ(sorted[0].scale, 0.003f);
    EXPECT_TRUE(engine::Log::Memory().Contains("Very small area at 0", seq));
    EXPECT_FLOAT_EQ(sorted[2].position.x, 5.5f);
    EXPECT_GT(sorted[2].scale, 0.1f);
    EXPECT_FALSE(SvgUtils::FindSmallAreas(layers, sorted, place));
}

}  // namespace
