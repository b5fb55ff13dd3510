#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/vector/VectorRenderer.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/geometry/SvgUtils.h"
#include "game/utils/CommonUtils.h"

namespace {

using engine::Color32;
using engine::Vec2;
using engine::VectorLayer;
using engine::VectorShape;
using game::geometry::SvgUtils;

VectorShape Shape(std::vector<Vec2> vertices, std::vector<uint32_t> triangles) {
    VectorShape s;
    s.vertices = std::move(vertices);
    s.triangles = std::move(triangles);
    s.UpdateBounds();
    return s;
}

VectorLayer Layer(std::vector<VectorShape> shapes) {
    VectorLayer l;
    l.shapes = std::move(shapes);
    return l;
}

// Two triangles splitting the square (0,0)-(2,2) along its diagonal, each in either winding.
std::vector<VectorLayer> SplitSquare(bool lowerClockwise, bool upperClockwise) {
    std::vector<uint32_t> ccw{0, 1, 2}, cw{0, 2, 1};
    return {Layer({Shape({{0, 0}, {2, 0}, {2, 2}}, lowerClockwise ? cw : ccw)}),
            Layer({Shape({{0, 0}, {2, 2}, {0, 2}}, upperClockwise ? cw : ccw)})};
}

TEST(SvgUtilsTest, HitTestsOverEveryWinding) {
    struct Case {
        const char* what;
        Vec2 p;
        float offset;
        int fill;     // GetUncoloredLayerAtPoint
        int highest;  // GetHighestLayerAtPoint
    };
    const Case cases[] = {
        {"interior of the lower layer", {1.5f, 0.5f}, 0, 0, 0},
        {"interior of the upper layer", {0.5f, 1.5f}, 0, 1, 1},
        {"shared diagonal edge", {1, 1}, 0, 0, 1},
        {"min edge of the bounds belongs to the shape", {1, 0}, 0, 0, 0},
        {"max edge of the bounds does not", {2, 1}, 0, -1, -1},
        {"near miss by a vertex of the upper layer only", {-0.05f, 2.05f}, 0.11f, 1, -1},
        {"near miss without an offset", {-0.05f, 2.05f}, 0, -1, -1},
        {"near miss farther than the offset", {-0.05f, 2.05f}, 0.07f, -1, -1},
        {"far away", {10, 10}, 0.11f, -1, -1},
    };
    for (bool lowerCw : {false, true}) {
        for (bool upperCw : {false, true}) {
            const auto layers = SplitSquare(lowerCw, upperCw);
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.what << " (lower " << (lowerCw ? "cw" : "ccw")
                                                  << ", upper " << (upperCw ? "cw" : "ccw") << ")");
                EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, c.p, c.offset), c.fill);
                EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(layers, c.p), c.highest);
            }
        }
    }
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint({}, {0, 0}, 1), -1);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint({}, {0, 0}), -1);
}

TEST(SvgUtilsTest, LaterShapesOfALayerAreHitButOnlyTheFirstIsNearMissed) {
    // Layer 0: a far-off first shape and a second shape over the point; layer 1 is a plain square.
    const std::vector<VectorLayer> layers{
        Layer({Shape({{10, 10}, {11, 10}, {11, 11}}, {0, 1, 2}), Shape({{0, 0}, {1, 0}, {1, 1}}, {0, 1, 2})}),
        Layer({Shape({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3})})};
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {0.7f, 0.2f}, 0), 0);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(layers, {0.7f, 0.2f}), 1);
    // Just off the second shape's corner of layer 0: only layer 1's first shape counts for proximity.
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {1.05f, -0.05f}, 0.11f), 1);
    EXPECT_TRUE(SvgUtils::IsPointAtLayer("both", layers[1].shapes, {0.5f, 0.5f}));
    EXPECT_FALSE(SvgUtils::IsPointAtLayer("split", layers[0].shapes, {0.7f, 0.2f}));
    EXPECT_TRUE(SvgUtils::IsPointAtLayer("none", {}, {0.7f, 0.2f}));
}

TEST(SvgUtilsTest, NearMissAmongManyCloseLayers) {
    // Forty small triangles whose bounds all come within the offset of the origin, none holding it;
    // only the ones listed have a vertex that close.
    for (const std::vector<int>& close :
         {std::vector<int>{35}, std::vector<int>{3, 38}, std::vector<int>{}}) {
        std::vector<VectorLayer> layers;
        for (int i = 0; i < 40; ++i) {
            const bool near = std::find(close.begin(), close.end(), i) != close.end();
            // A long sliver passing 0.05 from the origin; near ones end right beside it.
            const float x0 = near ? 0.05f : -1.0f;
            layers.push_back(Layer({Shape({{x0, 0.05f}, {1, 0.05f}, {1, 0.2f}}, {0, 1, 2})}));
        }
        const int expected = close.empty() ? -1 : close.front();
        EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {0, 0}, 0.11f), expected);
    }
}

TEST(SvgUtilsTest, DegenerateTriangles) {
    const Vec2 a{3, 3};
    EXPECT_TRUE(SvgUtils::PointInTriangle(a, a, a, a));
    EXPECT_FALSE(SvgUtils::PointInTriangle({3.01f, 3}, a, a, a));
    // Flat: on the segment inside, on its line beyond the ends outside.
    EXPECT_TRUE(SvgUtils::PointInTriangle({1, 1}, {0, 0}, {2, 2}, {1.5f, 1.5f}));
    EXPECT_FALSE(SvgUtils::PointInTriangle({3, 3}, {0, 0}, {2, 2}, {1.5f, 1.5f}));
    // A layer whose only triangle is a point has empty bounds: it never takes a tap.
    const std::vector<VectorLayer> layers{Layer({Shape({a, a, a}, {0, 1, 2})})};
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, a, 0), -1);
}

TEST(SvgUtilsTest, LayerWeightAndTriangleArea) {
    // One counter-clockwise and one clockwise triangle: areas add up whatever the winding.
    const VectorLayer square = Layer({Shape({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 2, 0, 3, 2})});
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight(square), 4.0f);
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight(Layer({Shape({{0, 0}, {2, 0}}, {0, 1})})), 0.0f);
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight(Layer({})), 0.0f);
    // Only the first shape is weighed.
    VectorLayer two = square;
    two.shapes.push_back(square.shapes.front());
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight(two), 4.0f);
    EXPECT_FLOAT_EQ(game::utils::CommonUtils::CalculateTriangleArea({0, 0}, {0, 3}, {4, 0}), 6.0f);
    EXPECT_TRUE(game::utils::CommonUtils::EqualsWoAlpha({1, 2, 3, 0}, {1, 2, 3, 255}));
    EXPECT_FALSE(game::utils::CommonUtils::EqualsWoAlpha({1, 2, 3, 255}, {1, 2, 4, 255}));
}

class LayersColorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pic = std::make_shared<engine::VectorPicture>();
        for (int i = 0; i < 3; ++i) {
            auto shape = Shape({{float(i), 0}, {float(i) + 1, 0}, {float(i) + 1, 1}}, {0, 1, 2});
            shape.fill = engine::Color::Black();
            pic->layers.push_back(Layer({shape, shape}));
        }
        engine::Node* n = engine::Node::Create("picture");
        renderer = n->AddComponent<engine::VectorRenderer>(pic);
        modifier = n->AddComponent<game::geometry::SVGLayersColorsModifier>();
        modifier->InitColors();
    }
    // The fill every shape of layer i was meshed with.
    Color32 Meshed(size_t i) const {
        const auto& shapes = renderer->layers().at(i).shapes;
        Color32 c(shapes.front().fill);
        for (const auto& s : shapes) EXPECT_EQ(Color32(s.fill), c);
        return c;
    }

    engine::App app;
    engine::VectorRenderer* renderer = nullptr;
    game::geometry::SVGLayersColorsModifier* modifier = nullptr;
};

TEST_F(LayersColorsTest, ColoursReachEveryShapeOfTheirLayer) {
    const Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255}, teal{0, 128, 128, 255};
    ASSERT_EQ(modifier->svgColors.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Meshed(i), white);

    modifier->SetColor32AndUpdate(1, teal);
    EXPECT_EQ(Meshed(1), teal);
    modifier->SetColor32AndUpdate({0, 2, 7}, {red, teal, red});  // 7 is no layer: ignored
    EXPECT_EQ(Meshed(0), red);
    EXPECT_EQ(Meshed(2), teal);

    // A table of the wrong length changes nothing, yet the picture is meshed again.
    modifier->svgColors[0] = teal;  // set behind the modifier's back: only a rebuild shows it
    modifier->SetColors32AndUpdate({red, red});
    EXPECT_EQ(Meshed(0), teal);
    EXPECT_EQ(Meshed(1), teal);
    modifier->SetColors32AndUpdate({});
    modifier->SetColors32AndUpdate({red, red, red});
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Meshed(i), red);

    // Custom colours go in entry by entry; a short table leaves the rest.
    modifier->SetCustomColors({white});
    EXPECT_EQ(Meshed(0), white);
    EXPECT_EQ(Meshed(1), red);

    // Layers past the table are white.
    modifier->svgColors.resize(1);
    modifier->SetColor32AndUpdate(0, teal);
    EXPECT_EQ(Meshed(0), teal);
    EXPECT_EQ(Meshed(2), white);
    EXPECT_EQ(modifier->GetColor(2), white);
}

TEST_F(LayersColorsTest, ColouredMeansNoChannelAtFull) {
    struct Case {
        Color32 color;
        bool colored;
    };
    const Case cases[] = {{{10, 20, 30, 255}, true},
                          {{255, 0, 0, 255}, false},
                          {{0, 0, 255, 255}, false},
                          {{255, 255, 255, 255}, false},
                          {{254, 254, 254, 0}, true}};
    for (const Case& c : cases) {
        modifier->SetColor32(0, c.color);
        EXPECT_EQ(modifier->IsLayerColored(0), c.colored)
            << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b);
    }
    EXPECT_FALSE(modifier->IsLayerColored(-1));
}

}  // namespace
