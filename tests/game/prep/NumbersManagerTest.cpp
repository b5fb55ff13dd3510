/*
 * Takes NumbersManager through its life with four squares and three stored labels: Init makes the
 * texts, ToNumbers reads them back, and highlighting, hiding and removal follow. The text list is
 * indexed by layer, so a layer without stored data keeps an empty place, and the later calls have
 * to cope with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/geometry/ColoringConsts.h"
#include "game/prep/NumbersManager.h"

namespace {

using game::geometry::ColoringConsts;
using game::prep::NData;
using game::prep::NumbersManager;

engine::VectorLayer Square(float x, engine::Color fill) {
    engine::VectorLayer l;
    engine::VectorShape s;
    s.vertices = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.fill = fill;
    s.UpdateBounds();
    l.shapes.push_back(s);
    return l;
}

TEST(NumbersManagerTest, LabelsShowTheirColourNumberAndSaveBackUnchanged) {
    engine::App app;
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<engine::VectorLayer> layers = {Square(0, red), Square(1, blue), Square(2, red), Square(3, blue)};
    game::prep::ByNumbersPaletteColors info;
    info.colors = {{1, false}, {0, false}};  // blue is number 1
    game::prep::ByNumbersData data(layers, info, -1, std::nullopt);
    game::prep::NumbersData numbers;
    numbers.data = {{{0.5f, 0.5f}, 0.35f}, {{1.5f, 0.5f}, 0.2f}, {{2.5f, 0.5f}, 0.003f}};  // layer 3 missing

    auto* labels = engine::Node::Create("numbers")->AddComponent<NumbersManager>();
    const auto seq = engine::Log::Memory().NextSeq();
    labels->Init(numbers, data);
    EXPECT_EQ(engine::Log::Memory().Count("Layers length more than numbers, id = 3"), 1u);
    EXPECT_TRUE(engine::Log::Memory().Contains("Layers length more than numbers, id = 3", seq));
    const auto& texts = labels->GetNumbers();
    ASSERT_EQ(texts.size(), 4u);
    // Red is first-seen colour 0 but stands at index 1 of the palette, and the text is that index
    // plus one, so red shows 2 and blue shows 1.
    EXPECT_EQ(texts[0]->text, "2");
    EXPECT_EQ(texts[1]->text, "1");
    EXPECT_FALSE(texts[3]);
    EXPECT_FLOAT_EQ(labels->GetNumberPosition(1).z, NumbersManager::kLabelDepth);

    std::vector<NData> saved = labels->ToNumbers();
    for (size_t i = 0; i < 3; ++i) {
        // Compared exactly, so that loading and saving a picture cannot make its labels drift.
        EXPECT_EQ(saved[i].position, numbers.data[i].position) << i;
        EXPECT_EQ(saved[i].scale, numbers.data[i].scale) << i;
    }
    EXPECT_EQ(saved[3].scale, 0.0f);

    // Layer 3 has no text, so it is logged and passed over while layer 1 still gets its colour.
    labels->HighlightNumbers({1, 3});
    EXPECT_EQ(texts[1]->color, ColoringConsts::NumberHighlightColor32);
    EXPECT_EQ(texts[0]->color, ColoringConsts::NumberDefaultColor32);
    EXPECT_TRUE(engine::Log::Memory().Contains("Something went wrong on HighlightNumbers at 3", seq));

    // At 0.2 the labels of scale 0.35 and 0.2 stay on and the one of 0.003 goes off.
    labels->UpdateNumbersVisible(0.2f);
    EXPECT_TRUE(texts[0]->node()->activeSelf());
    EXPECT_TRUE(texts[1]->node()->activeSelf());
    EXPECT_FALSE(texts[2]->node()->activeSelf());

    labels->RemoveNumber(0);
    // The label stood at x 0.5; once it is removed, the position reads 0.
    EXPECT_EQ(labels->GetNumberPosition(0).x, 0.0f);
    labels->RemoveAllNumbers();
    EXPECT_TRUE(labels->GetNumbers().empty());
}

}  // namespace
