/*
 * Runs a table of out-of-range calls against a node, a mesh, an image, a texture and a grid. Each
 * row must take its fallback, leave its object as it was, and log both a message and the name of a
 * source file. The rows run in order on objects built once at the start of the test, so a call
 * that did change something could spoil the rows after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/VirtualGrid.h"

using namespace engine;

namespace {

struct BadCall {
    const char* what;
    // Makes the bad call and returns true when the caller's failure path was taken and nothing else changed.
    std::function<bool()> call;
    const char* logged;  // the tag and what went wrong
    // Ends at the colon before the line number, so the rows still match when lines move within
    // that file.
    const char* place;   // file of the check
};

}  // namespace

// Each bad call at an engine entry point logs its tag and file:line and falls back without a crash.
TEST(CheckTest, BadCallsLogTheirPlaceAndFailOver) {
    App app;
    Node* root = Node::Create("root");
    Node::Create("only", root);

    Mesh mesh;
    mesh.SetName("tri");
    mesh.SetPositions(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
    // These three indices are the state that both failing SetTriangles rows must leave behind.
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));

    Image image(4, 3, Color32(10, 20, 30, 255));
    Texture texture(2, 2, Color32(1, 2, 3, 4));
    texture.SetName("tex");

    auto* grid = root->AddComponent<ui::VirtualGrid>();
    grid->SetItemCount(3);

    const BadCall cases[] = {
        {"child out of range", [&] { return root->child(1) == nullptr && root->childCount() == 1; },
         "[Node] root: child 1 of 1", "engine/core/Node.h:"},
        {"triangle index past the vertices",
         [&] { return !mesh.SetTriangles({0, 1, 3}) && mesh.triangles().size() == 3; },
         "[Mesh] tri: triangle index 3 out of range", "engine/render/Mesh.cpp:"},
        {"index count not a multiple of three",
         [&] { return !mesh.SetTriangles({0, 1}) && mesh.triangles().size() == 3; },
         "[Mesh] tri: index count 2 is not a multiple of 3", "engine/render/Mesh.cpp:"},
        {"image read outside its size",
         [&] { return image.At(4, 0) == Color32(0, 0, 0, 0) && std::as_const(image).At(0, -1) == Color32(0, 0, 0, 0); },
         "[Image] pixel (4, 0) outside 4x3", "engine/render/Image.h:"},
        {"image write outside its size",
         [&] {
             // With pixels stored row by row, (-1, 2) in a 4 wide image would be 2 * 4 - 1 = 7,
             // which is pixel (3, 1). That pixel is read back to show that a negative x does not
             // wrap into the row before.
             image.At(-1, 2) = Color32(255, 0, 0, 255);
             return image.Get(3, 1) == Color32(10, 20, 30, 255) && image.At(0, 0) == Color32(10, 20, 30, 255);
         },
         "[Image] pixel (-1, 2) outside 4x3", "engine/render/Image.h:"},
        {"texture read from a rectangle off the source",
         [&] {
             // The source colour differs from the texture's own, so a copied pixel would show.
             texture.ReadPixels(image, 10, 10, 2, 2);
             return texture.image().Get(0, 0) == Color32(1, 2, 3, 4);
         },
         "[Texture] tex: rectangle 2x2 at (10, 10) misses the 4x3 source", "engine/render/Texture.cpp:"},
        {"list removal past the end",
         [&] {
             // The items are 0 to 2, so 3 is the first index past the end.
             grid->RemoveItems(3, 1);
             return grid->itemCount() == 3;
         },
         "[VirtualGrid] remove at 3 of 3 items", "engine/ui/VirtualGrid.cpp:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the call, so a line logged by an earlier row cannot satisfy this one; two
        // rows expect Mesh.cpp and two expect Image.h.
        uint64_t from = Log::Memory().NextSeq();
        EXPECT_TRUE(c.call());
        EXPECT_TRUE(Log::Memory().Contains(c.logged, from));
        EXPECT_TRUE(Log::Memory().Contains(c.place, from));
    }
}
