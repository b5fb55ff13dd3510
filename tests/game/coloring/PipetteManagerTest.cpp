// The picker's state and what a picked colour does, in order; the colour wheel's add button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/vector/VectorLayer.h"
#include "game/coloring/ColorSelectorManager.h"
#include "game/coloring/FreeModeData.h"
#include "game/coloring/PipetteManager.h"

using namespace game::coloring;
using engine::Color32;

namespace {

// Recording hooks stand in for the loupe, brush, wheel and palette, so one list captures the order
// of effects across all of them.
TEST(PipetteManagerTest, StateChangesOnlyOnChangeAndAPickedColourGoesEverywhereInOrder) {
    testsupport::HeadlessGame game;
    auto* pm = engine::Node::Create("Pipette")->AddComponent<PipetteManager>();
    std::vector<std::string> calls;
    std::vector<bool> reported;
    pm->setLoupeActive = [&](bool on) { calls.push_back(on ? "loupe on" : "loupe off"); };
    pm->setBrushColor = [&](const GradientColor&) { calls.push_back("brush"); };
    pm->setWheelColor = [&](Color32) { calls.push_back("wheel"); };
    GradientColor swatchColour;
    // Acts as a palette whose new swatch is clicked at once. Running the action it receives is
    // what links picked to the last callback given to Init.
    pm->addColorAndSwitchToMyColorsPalette = [&](const GradientColor& c, PipetteManager::ColorAction onClick) {
        calls.push_back("my colours");
        swatchColour = c;
        if (onClick) onClick(c);
    };
    FreeModeData data(std::vector<engine::VectorLayer>(2), std::nullopt);
    int picked = 0;
    pm->Init(nullptr, &data, nullptr, nullptr, [&](bool on) { reported.push_back(on); },
             [&](const GradientColor&) { ++picked; });

    // The picker starts switched off, so this asks for the state it already has.
    pm->SetPipetteState(false);
    EXPECT_TRUE(calls.empty()) << "no change, nothing switched";
    pm->OnPipetteButtonClick();
    pm->OnPipetteButtonClick();
    pm->OnPipetteButtonClick();
    // Three clicks from off give on, off, on, which leaves the picker active for the pick below.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(pm->IsPipetteActive());
    // Drops the loupe entries of the clicks so that the next check sees the pick alone.
    calls.clear();

    // Two different colours, so the comparisons would notice a gradient cut down to one of them.
    const GradientColor orange(Color32(250, 120, 10, 255), Color32(200, 60, 0, 255));
    pm->DoPipette(orange);
    // The pick also ends the picker: the loupe goes off before the wheel takes its colour.
    EXPECT_EQ(calls, (std::vector<std::string>{"brush", "my colours", "loupe off", "wheel"}));
    EXPECT_EQ(data.CurrentGradient, orange);
    EXPECT_EQ(swatchColour, orange);
    EXPECT_EQ(picked, 1) << "the recent swatch runs the picked-colour callback";
    EXPECT_FALSE(pm->IsPipetteActive());
}

TEST(ColorSelectorManagerTest, AddAddsThePlainWheelColourAndNothingWithoutAWheel) {
    testsupport::HeadlessGame game;
    auto* sel = engine::Node::Create("Selector")->AddComponent<ColorSelectorManager>();
    std::vector<GradientColor> added;
    sel->addColorAndSwitchToMyColorsPalette = [&](const GradientColor& c, ColorSelectorManager::ColorAction) {
        added.push_back(c);
    };
    // With finalColor not yet set there is no colour to take, so the click must pass without
    // adding a swatch.
    sel->OnAddColorButtonClick();
    EXPECT_TRUE(added.empty());
    sel->finalColor = [] { return Color32(1, 2, 3, 255); };
    sel->OnAddColorButtonClick();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], GradientColor(Color32(1, 2, 3, 255)));
}

}  // namespace
