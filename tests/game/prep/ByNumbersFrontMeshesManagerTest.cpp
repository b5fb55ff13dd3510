/*
 * Runs ByNumbersFrontMeshesManager on three rectangles, the last already coloured, and checks the
 * pattern scale, the hidden front and the highlight. Init makes one front mesh per layer, and
 * HighlightLayers starts tweens on their materials, which Highlight() finishes before it reads a
 * value. The manager remembers the current list, and that decides whether a further call does
 * anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/SvgImporter.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"

namespace {

using game::prep::ByNumbersFrontMeshesManager;

engine::VectorPicture ThreeRegions() {
    engine::VectorPicture p;
    engine::SvgImporter importer;
    EXPECT_TRUE(importer.Import("<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100' viewBox='0 0 300 100'>"
                                "<rect fill='#f00' width='100' height='100'/>"
                                "<rect fill='#0f0' x='100' width='100' height='50'/>"
                                "<rect fill='#00f' x='200' width='100' height='100'/></svg>",
                                p));
    return p;
}

class ByNumbersFrontMeshesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fronts = engine::Node::Create("fronts")->AddComponent<ByNumbersFrontMeshesManager>();
        fronts->patterScale = 2.0f;
        game::prep::ByNumbersPreservationData state(3);
        state.layersState[2] = true;
        fronts->Init(picture, state);
    }
    // Tweens act on the materials, so they are stopped before the fixture's members go.
    void TearDown() override { engine::Tweens::KillAll(); }
    float Highlight(int layer) const {
        // The true makes the tween jump to its end value instead of stopping midway, so the tests
        // can expect exactly 0 or 1 without running frames.
        engine::Tweens::Kill(fronts->FrontMeshes[static_cast<size_t>(layer)].Material.get(), true);
        return fronts->FrontMeshes[static_cast<size_t>(layer)].Material->GetFloat(
            ByNumbersFrontMeshesManager::HighlightId(), 0.0f);
    }

    // Declared first, so that it exists before the picture is imported and outlives it. The
    // pointer in fronts refers to a component on a node and is not deleted here.
    engine::App app;
    engine::VectorPicture picture = ThreeRegions();
    ByNumbersFrontMeshesManager* fronts = nullptr;
};

TEST_F(ByNumbersFrontMeshesTest, PatternScaleAndColouredLayersStartHidden) {
    ASSERT_EQ(fronts->FrontMeshes.size(), 3u);
    const auto& m = *fronts->FrontMeshes[1].Material;
    // patterScale times the longer side, 2 x 1; the shorter side would give 1.
    EXPECT_FLOAT_EQ(m.GetFloat(ByNumbersFrontMeshesManager::PatternScaleId(), 0.0f), 2.0f);  // 1 x 0.5 box
    EXPECT_TRUE(fronts->FrontMeshes[0].SceneObject->activeSelf());
    EXPECT_FALSE(fronts->FrontMeshes[2].SceneObject->activeSelf());
}

TEST_F(ByNumbersFrontMeshesTest, HighlightFollowsTheListObject) {
    const std::vector<int> first{0, 1};
    fronts->HighlightLayers(first);
    EXPECT_FLOAT_EQ(Highlight(0), 1.0f);
    EXPECT_FLOAT_EQ(Highlight(1), 1.0f);

    // The same list object again changes nothing: the highlight set to 0 by hand stays.
    fronts->FrontMeshes[0].Material->SetFloat(ByNumbersFrontMeshesManager::HighlightId(), 0.5f);
    fronts->HighlightLayers(first);
    EXPECT_FLOAT_EQ(fronts->FrontMeshes[0].Material->GetFloat(ByNumbersFrontMeshesManager::HighlightId()), 0.5f);

    // Another list, even with the same layers, starts over; layers left out lose their highlight.
    const std::vector<int> second{1, 7};
    const auto seq = engine::Log::Memory().NextSeq();
    // There are three meshes, so 7 just brings a log entry: layer 1 is still lit, and the
    // remembered list keeps the 7.
    fronts->HighlightLayers(second);
    EXPECT_TRUE(engine::Log::Memory().Contains("Something went wrong on HighlightFrontMeshes at 7", seq));
    EXPECT_FLOAT_EQ(Highlight(0), 0.0f);
    EXPECT_FLOAT_EQ(Highlight(1), 1.0f);
    EXPECT_EQ(fronts->currentHighlightIds(), second);

    fronts->HighlightLayersAsGray(second);
    // The gray is there at once, with no tween to finish, and it is applied although this same
    // list is already the current one.
    const engine::Color gray = fronts->FrontMeshes[1].Material->color();
    EXPECT_NEAR(gray.r, 200 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(gray.a, 1.0f);

    fronts->RemoveCurrentHighlight();
    EXPECT_FLOAT_EQ(Highlight(1), 0.0f);
    EXPECT_TRUE(fronts->currentHighlightIds().empty());
}

}  // namespace
