#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorModifier.h"
#include "engine/vector/VectorRenderer.h"

namespace engine {
namespace {

// Sets layer i to colors[i]; layers past the table turn white.
class TableModifier : public VectorModifier {
public:
    std::vector<Color> colors;
    int calls = 0;
    bool sawNull = false;
    void ModifyLayers(std::vector<VectorLayer>* layers) override {
        ++calls;
        if (!layers) {
            sawNull = true;
            return;
        }
        for (size_t i = 0; i < layers->size(); ++i)
            for (VectorShape& s : (*layers)[i].shapes)
                s.fill = i < colors.size() ? colors[i] : Color::White();
    }
};

// 10x10 world units: a grey back plate, a red square on the left, a blue circle over its right edge.
constexpr const char* kPicture = R"(<svg viewBox="0 0 1000 1000">
  <rect width="1000" height="1000" fill="#808080"/>
  <rect x="100" y="300" width="400" height="400" fill="red"/>
  <circle cx="500" cy="500" r="200" fill="blue"/>
</svg>)";

class VectorRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(40, 40);
        Renderer::Invalidate();
        SvgImporter importer;
        auto pic = std::make_shared<VectorPicture>();
        ASSERT_TRUE(importer.Import(kPicture, *pic)) << importer.Error();
        picture = pic;
        Node* cn = Node::Create("camera");
        cn->SetLocalPosition({0, 0, -10});
        camera = cn->AddComponent<Camera>();
        camera->SetOrthographicSize(5);  // 4 px per world unit
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override { Screen::SetSize(720, 1280); }

    Color32 At(Vec2 world) {
        Renderer::RenderFrame(screen);
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return screen.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    App app;
    Image screen;
    Camera* camera = nullptr;
    std::shared_ptr<const VectorPicture> picture;
    // Points inside each layer only: plate corner, red square's left part, circle's right part.
    const Vec2 plate{-4.5f, 4.5f}, red{-3, 0}, blue{1.5f, 0}, overlap{-0.5f, 0};
};

TEST_F(VectorRendererTest, DrawsLayersInDocumentOrder) {
    Node* n = Node::Create("picture");
    VectorRenderer* r = n->AddComponent<VectorRenderer>(picture);
    EXPECT_EQ(At(plate), Color32(128, 128, 128, 255));
    EXPECT_EQ(At(red), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(blue), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(overlap), Color32(0, 0, 255, 255));  // the later layer is on top

    // One mesh per shape carries its vertices, triangles and fill.
    ASSERT_EQ(r->ShapeMeshCount(), 3u);
    size_t vertices = 0, triangles = 0;
    for (size_t i = 0; i < r->ShapeMeshCount(); ++i) {
        vertices += r->ShapeMesh(i).vertexCount();
        triangles += r->ShapeMesh(i).triangleCount();
    }
    EXPECT_EQ(vertices, picture->VertexCount());
    EXPECT_EQ(triangles, picture->TriangleCount());
    EXPECT_EQ(r->ShapeMesh(1).colors()[0], picture->layers[1].shapes[0].fill);
    Rect bounds;
    ASSERT_TRUE(r->WorldBounds(bounds));
    EXPECT_NEAR(bounds.width, 10, 1e-4);

    // Tint multiplies every shape; the node's transform moves the picture.
    r->SetTint(Color(1, 1, 1, 0.5f));
    EXPECT_EQ(At(red), Color32(160, 32, 32, 255));  // half red over half grey over black
    r->SetTint(Color::White());
    n->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(At({-1, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At({-2.5f, 0}), Color32(128, 128, 128, 255));
}

TEST_F(VectorRendererTest, ModifiersSetLayerColoursBeforeMeshing) {
    Node* n = Node::Create("picture");
    VectorRenderer* r = n->AddComponent<VectorRenderer>();
    auto* mod = n->AddComponent<TableModifier>();
    r->SetPicture(picture);
    EXPECT_EQ(mod->calls, 1);
    // An empty table: every layer white.
    EXPECT_EQ(At(red), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(blue), Color32(255, 255, 255, 255));

    mod->colors = {Color::Black(), Color::Green()};
    uint64_t key = r->ContentKey();
    r->Rebuild();
    EXPECT_NE(r->ContentKey(), key);
    EXPECT_EQ(At(plate), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(red), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(blue), Color32(255, 255, 255, 255));  // past the table
    EXPECT_EQ(r->layers()[1].shapes[0].fill, Color::Green());
    EXPECT_EQ(r->ShapeMesh(2).colors()[0], Color::White());
    // The asset itself is untouched.
    EXPECT_EQ(Color32(picture->layers[1].shapes[0].fill), Color32(255, 0, 0, 255));

    // A disabled modifier no longer applies.
    mod->SetEnabled(false);
    r->Rebuild();
    EXPECT_EQ(At(red), Color32(255, 0, 0, 255));

    // Without a picture the modifier is told so and nothing is drawn.
    mod->SetEnabled(true);
    r->SetPicture(nullptr);
    EXPECT_TRUE(mod->sawNull);
    EXPECT_TRUE(r->layers().empty());
    EXPECT_EQ(At(red), Color32(0, 0, 0, 255));
}

TEST_F(VectorRendererTest, ClonesDrawTheSamePicture) {
    Node* n = Node::Create("picture");
    n->AddComponent<VectorRenderer>(picture);
    n->SetLocalPosition({0, 0, 1});
    Node* copy = Node::Clone(n);
    copy->SetLocalPosition({5, 0, 0});  // nearer: it covers the right half
    EXPECT_EQ(At(red), Color32(255, 0, 0, 255));
    EXPECT_EQ(At({-0.5f, 3}), Color32(128, 128, 128, 255));
    EXPECT_EQ(At({2, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At({4.5f, 0}), Color32(0, 0, 255, 255));
}

// Enough shapes for the picture to look its shapes up by grid cell when a band of rows is drawn.
// Translucent squares that overlap their neighbours show a shape drawn twice, missed, or out of
// order: the bands must give the image one thread gives.
TEST_F(VectorRendererTest, BandsDrawManyOverlappingShapesOnceEachInOrder) {
    std::string svg = R"(<svg viewBox="0 0 1000 1000"><rect width="1000" height="1000" fill="#204060"/>)";
    const char* fills[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff"};
    for (int i = 0; i < 120; ++i) {
        const int x = (i * 83) % 900, y = (i * 37) % 900;
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"110\" height=\"95\" fill=\"" + fills[i % 5] + "\" fill-opacity=\"0.5\"/>";
    }
    svg += "</svg>";
    SvgImporter importer;
    auto pic = std::make_shared<VectorPicture>();
    ASSERT_TRUE(importer.Import(svg, *pic)) << importer.Error();
    Screen::SetSize(400, 400);
    camera->SetOrthographicSize(5);
    Node::Create("picture")->AddComponent<VectorRenderer>(pic);
    Renderer::SetCaching(false);
    RenderWorkers::SetCount(1);
    Image one;
    Renderer::RenderFrame(one);
    RenderWorkers::SetCount(4);
    Renderer::RenderFrame(screen);
    RenderWorkers::SetCount(0);
    Renderer::SetCaching(true);
    ASSERT_EQ(one.width(), screen.width());
    int differ = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) differ += !(one.At(x, y) == screen.At(x, y));
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace engine
