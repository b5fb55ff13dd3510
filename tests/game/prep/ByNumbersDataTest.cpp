/*
 * Builds ByNumbersData from small rectangle layers and checks how it groups layers by fill, orders
 * the groups, measures progress and takes over saved flags. Each rectangle is 1 high, so its width
 * is its area and the expected fractions can be worked out by hand. The slider value sits in
 * engine::Preferences, outside the data object, so the fixture resets it around each test.
 * Warnings go to a shared log, and a sequence number taken beforehand keeps older messages out of
 * a check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/prep/ByNumbersData.h"

namespace {

using engine::Color;
using engine::VectorLayer;
using game::prep::ByNumbersData;
using game::prep::ByNumbersPaletteColors;
using game::prep::ByNumbersPreservationData;

// A rectangle layer of the given area (width w, height 1) and fill.
VectorLayer Rect(float w, Color fill) {
    VectorLayer l;
    engine::VectorShape s;
    s.vertices = {{0, 0}, {w, 0}, {w, 1}, {0, 1}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.fill = fill;
    s.UpdateBounds();
    l.shapes.push_back(s);
    return l;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

ByNumbersPreservationData Colored(std::vector<bool> flags) {
    // The size is read here, before the next line moves the flags away; the other way round it
    // would come from a moved-from vector.
    ByNumbersPreservationData d(static_cast<int>(flags.size()));
    d.layersState = std::move(flags);
    return d;
}

class ByNumbersDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Preferences::Reset(); }
    void TearDown() override { engine::Preferences::Reset(); }
};

TEST_F(ByNumbersDataTest, ColoursFollowThePaletteOrUnusableOnesFallBack) {
    const std::vector<VectorLayer> layers = {Rect(1, kRed), Rect(1, kBlue), Rect(1, kGreen), Rect(1, kRed)};
    ByNumbersPaletteColors permuted;
    // The id is a colour's place in first-seen order: red 0, blue 1, green 2. So {2, 0, 1} puts
    // green first, red second and blue third, and the layers red, blue, green, red map to 1, 2, 0,
    // 1.
    permuted.colors = {{2, false}, {0, false}, {1, true}};
    ByNumbersData data(layers, permuted, -1, std::nullopt);
    ASSERT_EQ(data.GetUniqueColors().size(), 3u);
    EXPECT_EQ(data.GetUniqueColors()[0], engine::Color32(kGreen));
    EXPECT_EQ(data.layersMap(), (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(data.GetCurrentLayersById(1), (std::vector<int>{0, 3}));

    const struct {
        const char* what;
        std::vector<game::prep::ColorInfoByNumber> colors;
    } unusable[] = {{"wrong count", {{0, false}, {1, false}}},
                    {"repeated id", {{0, false}, {0, false}, {1, false}}},
                    {"id out of range", {{0, false}, {1, false}, {3, false}}}};
    for (const auto& c : unusable) {
        ByNumbersPaletteColors info;
        info.colors = c.colors;
        const auto seq = engine::Log::Memory().NextSeq();
        ByNumbersData fallback(layers, info, -1, std::nullopt);
        EXPECT_TRUE(engine::Log::Memory().Contains("Error on colors initialization", seq)) << c.what;
        EXPECT_EQ(fallback.layersMap(), (std::vector<int>{0, 1, 2, 0})) << c.what;
    }
}

// The half-transparent red has its own place among the unique colours, but its layer is filed
// under the opaque red, which leaves number 1 with an empty list.
TEST_F(ByNumbersDataTest, FillsDifferingInAlphaAreTwoColoursGroupedUnderTheFirst) {
    const std::vector<VectorLayer> layers = {Rect(1, kRed), Rect(1, Color{1, 0, 0, 0.5f})};
    ByNumbersData data(layers, ByNumbersPaletteColors(2), -1, std::nullopt);
    EXPECT_EQ(data.GetUniqueColors().size(), 2u);
    EXPECT_EQ(data.GetCurrentLayersById(0), (std::vector<int>{0, 1}));
    EXPECT_TRUE(data.GetCurrentLayersById(1).empty());
    EXPECT_FLOAT_EQ(data.GetColorProgress(1), 1.0f);  // nothing left to colour, not 0/0
}

TEST_F(ByNumbersDataTest, ProgressWeighsAreaAndCount) {
    // Red: weights 1 and 3; blue: weight 2, and a sliver of 0.001.
    const std::vector<VectorLayer> layers = {Rect(1, kRed), Rect(3, kRed), Rect(2, kBlue), Rect(0.001f, kBlue)};
    const struct {
        float slider;
        std::vector<bool> colored;
        float red, blue;
        // The ends are kept for nothing and everything coloured: the sliver alone is 0.017 percent
        // but shows 1, and all except the sliver is 99.98 percent but shows 99.
        int percent;
    } cases[] = {
        {0.5f, {false, false, false, false}, 0, 0, 0},
        {0.5f, {true, true, true, true}, 1, 1, 100},
        {0.0f, {false, true, false, false}, 0.5f, 0, 49},
        {1.0f, {false, true, false, false}, 0.75f, 0, 49},
        {0.5f, {false, true, false, false}, 0.625f, 0, 49},
        {0.5f, {false, false, false, true}, 0, 0.25025f, 1},
        {0.5f, {true, true, true, false}, 1, 0.74975f, 99},
        {7.0f, {false, true, false, false}, 0.75f, 0, 49},  // a stored slider beyond 1 counts as 1
    };
    for (const auto& c : cases) {
        engine::Preferences::SetFloat("SliderVal", c.slider);
        ByNumbersData data(layers, ByNumbersPaletteColors(2), -1, Colored(c.colored));
        EXPECT_NEAR(data.GetColorProgress(0), c.red, 1e-4f) << c.slider;
        EXPECT_NEAR(data.GetColorProgress(1), c.blue, 1e-3f) << c.slider;
        EXPECT_EQ(data.GetPicturePercent(), c.percent) << c.slider;
    }
    ByNumbersData data(layers, ByNumbersPaletteColors(2), -1, std::nullopt);
    EXPECT_EQ(data.GetColorProgress(-1), 0.0f);
    data.progress().SetSliderValue(2.0f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("SliderVal"), 2.0f);
    EXPECT_FLOAT_EQ(data.progress().GetSliderValue(), 1.0f);
}

TEST_F(ByNumbersDataTest, LoadedStateOfAnotherLayerCountKeepsTheSharedFlags) {
    const std::vector<VectorLayer> layers = {Rect(1, kRed), Rect(1, kRed), Rect(1, kBlue)};
    const auto seq = engine::Log::Memory().NextSeq();
    // Two flags meet three layers: both are kept and the third layer starts uncoloured. With layer
    // 0 done, red has layer 1 left.
    ByNumbersData data(layers, ByNumbersPaletteColors(2), -1, Colored({true, false}));
    EXPECT_TRUE(engine::Log::Memory().Contains("Loaded data has incorrect layers count", seq));
    EXPECT_EQ(data.preservation().layersState, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(data.GetCurrentLayersById(0), (std::vector<int>{1}));
    data.SetColorById(1);
    // Compares addresses, not contents, because HighlightLayers of the front meshes tells a new
    // list from a repeated one by the object.
    EXPECT_EQ(&data.GetCurrentLayers(), &data.GetCurrentLayersById(1));
}

}  // namespace
