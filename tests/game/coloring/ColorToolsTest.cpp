// The colour tools in the colouring scene: the wheel reads the colour its picture shows, the
// sliders drive it, the loupe picks what is on the screen, and the recent colours keep the newest
// first.
#include <cmath>
#include <vector>

#include "ColoringSceneFixture.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/Hsv.h"
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "game/coloring/ColorCircle.h"
#include "game/coloring/ColorCircleManager.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColorSelector.h"
#include "game/coloring/ColorSelectorManager.h"
#include "game/coloring/ColorSlider.h"
#include "game/coloring/PipetteManager.h"
#include "game/coloring/PipetteSelector.h"
#include "game/coloring/PipetteTool.h"
#include "game/dialogs/ColorSelectorDialog.h"

using namespace coloring_tests;

namespace {

template <class T>
T* Find() {
    auto all = engine::App::Get().FindObjectsOfType<T>(true);
    return all.empty() ? nullptr : all.front();
}

int MaxDiff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

TEST(ColorWheelMaths, PointerGivesHueSaturationAndKnob) {
    const Vec2 screen{720, 1280};
    struct Case {
        Vec2 d;
        Vec2 canvas;
        float angle, saturation;
        Vec2 knob;
    } cases[] = {
        {{0, 0}, screen, 0, 0, {0, 0}},
        {{200, 0}, screen, 0, 1, {200, 0}},
        {{0, 100}, screen, 90, 0.5f, {0, 100}},
        {{-200, 0}, screen, 180, 1, {-200, 0}},
        {{0, -150}, screen, 270, 0.75f, {0, -150}},
        // Twice the radius: on the rim, in the pointer's direction.
        {{400, 400}, screen, 45, 1, {200 / std::sqrt(2.f), 200 / std::sqrt(2.f)}},
        // A canvas half the screen's size: 100 px is 50 canvas units, a quarter of the radius.
        {{100, 0}, screen * 0.5f, 0, 0.25f, {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << "," << c.d.y);
        auto p = ColorCircleManager::PointerToWheel(c.d, 400, c.canvas, screen);
        EXPECT_NEAR(p.angle, c.angle, 1e-3);
        EXPECT_NEAR(p.saturation, c.saturation, 1e-5);
        EXPECT_NEAR(p.knob.x, c.knob.x, 1e-3);
        EXPECT_NEAR(p.knob.y, c.knob.y, 1e-3);
    }
}

TEST(ColorWheelMaths, TheKnobShowsThePicturesPixelUnderIt) {
    const int N = 400;
    const float W = 400;  // one canvas unit a picture pixel
    const engine::Image picture = ColorCircleManager::WheelPicture(N);
    const Vec2 screen{720, 1280};
    // The centre, then every hue sextant's middle at half and near full radius, and one outside.
    std::vector<Vec2> points{{0.5f, 0.5f}};
    for (int k = 0; k < 6; ++k) {
        const float a = (k * 60 + 30) * float(M_PI) / 180;
        for (float r : {100.f, 190.f}) points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    points.push_back({500, -20});
    for (Vec2 d : points) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y);
        auto p = ColorCircleManager::PointerToWheel(d, W, screen, screen);
        const Color32 knob(ColorCircleManager::WheelColor(p.angle, p.saturation));
        // The knob's place in the picture: row 0 at the top.
        const int col = std::clamp(int(std::floor(p.knob.x + N / 2.f)), 0, N - 1);
        const int row = std::clamp(int(std::floor(N / 2.f - p.knob.y)), 0, N - 1);
        const Color32 px = picture.At(col, row);
        EXPECT_LE(MaxDiff(knob, px), 4) << int(knob.r) << "," << int(knob.g) << "," << int(knob.b) << " vs "
                                        << int(px.r) << "," << int(px.g) << "," << int(px.b);
    }
    // Hue runs counter-clockwise from +x: red right, green up-left, blue down-left.
    EXPECT_LE(MaxDiff(picture.At(N - 3, N / 2), Color32(255, 0, 0)), 8);
    EXPECT_LE(MaxDiff(picture.At(N / 4, N / 2 - int(N / 4 * std::sqrt(3.f))), Color32(0, 255, 0)), 8);
    EXPECT_LE(MaxDiff(picture.At(N / 4, N / 2 + int(N / 4 * std::sqrt(3.f))), Color32(0, 0, 255)), 8);
    EXPECT_EQ(picture.At(0, 0).a, 0);
}

TEST(ColorLoupeMaths, PointerToPixelIsClampedToTheCapture) {
    struct Case {
        float x, y;
        int col, row;
    } cases[] = {{0, 0, 0, 0},       {399.9f, 299.9f, 3, 2}, {400, 300, 3, 2},  {150, 120, 1, 1},
                 {-20, -5, 0, 0},    {900, 10, 3, 0},        {99.9f, 100, 0, 1}};
    for (const auto& c : cases) {
        const Vec2 p = PipetteSelector::PixelOf(c.x, c.y, 400, 300, 4, 3);
        EXPECT_EQ(int(p.x), c.col) << c.x << "," << c.y;
        EXPECT_EQ(int(p.y), c.row) << c.x << "," << c.y;
    }
}

class ColorToolsTest : public ColoringSceneTest {
protected:
    ColorCircleManager& wheel() { return *Find<ColorCircleManager>(); }
    PipetteTool& recent() {
        for (auto* t : engine::App::Get().FindObjectsOfType<PipetteTool>(true))
            if (!dynamic_cast<ColorSelector*>(t)) return *t;
        throw std::runtime_error("no recent colours");
    }
    GradientColor MyColor(int i) { return palette().Swatch(PaletteType::MyColors, 0, i)->color; }
    static GradientColor Plain(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return GradientColor(Color32(r, g, b, a));
    }
    // Finger 0 at a screen point (top-left origin).
    void Press(Vec2 p) {
        engine::Input::FingerDown(0, p);
        Run(0.05);
    }
    void Release(Vec2 p) {
        engine::Input::FingerUp(0, p);
        Run(0.05);
    }
    Vec2 ScreenOf(Vec2 world) {
        engine::Vec3 p = scene().mainCamera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
};

TEST_F(ColorToolsTest, RecentColoursKeepTheNewestFirstAndSkipWhatTheyHold) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    PipetteTool& t = recent();
    t.AddColor(Plain(1, 0, 0));
    t.AddColor(Plain(2, 0, 0));
    EXPECT_EQ(MyColor(0), Plain(2, 0, 0));
    EXPECT_EQ(MyColor(1), Plain(1, 0, 0));
    // Already there, alpha aside: only becomes current.
    t.AddColor(Plain(1, 0, 0, 40));
    EXPECT_EQ(MyColor(0), Plain(2, 0, 0));
    EXPECT_EQ(palette().CurrentColorOf(PaletteType::MyColors), 1);
    // A texture is not a colour to keep.
    GradientColor pattern = GradientColor::White();
    pattern.textureName = "test_checker";
    t.AddColor(pattern);
    EXPECT_EQ(MyColor(0), Plain(2, 0, 0));
    // Fourteen swatches: the fifteenth distinct colour drops the oldest.
    for (uint8_t i = 3; i <= 15; ++i) t.AddColor(Plain(i, 0, 0));
    EXPECT_EQ(MyColor(0), Plain(15, 0, 0));
    EXPECT_EQ(MyColor(13), Plain(2, 0, 0));
    t.AddColor(Plain(16, 0, 0));
    EXPECT_EQ(MyColor(13), Plain(3, 0, 0));
    EXPECT_EQ(palette().CurrentColorOf(PaletteType::MyColors), 0);

    // A pick is kept even when it is there already, switches to My Colors and owns swatch 0's tap.
    std::vector<GradientColor> tapped;
    t.AddColorAndSwitchToMyColorsPalette(Plain(16, 0, 0), [&](const GradientColor& c) { tapped.push_back(c); });
    Run(1);
    EXPECT_EQ(MyColor(0), Plain(16, 0, 0));
    EXPECT_EQ(MyColor(1), Plain(16, 0, 0));
    EXPECT_EQ(palette().CurrentPaletteType(), PaletteType::MyColors);
    EXPECT_EQ(mode().Data->CurrentGradient, Plain(16, 0, 0));
    EXPECT_TRUE(palette().Swatch(PaletteType::MyColors, 0, 0)->IsSelected());
    palette().Swatch(PaletteType::MyColors, 0, 0)->Click();
    EXPECT_EQ(tapped, std::vector<GradientColor>{Plain(16, 0, 0)});
}

TEST_F(ColorToolsTest, FillsAndStrokesJoinTheRecentColours) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 1);  // blue
    Run(0.5);
    EXPECT_EQ(MyColor(0), Plain(0, 0, 255));
    Fill(Centre(squares[1]), 0);  // red
    Run(0.5);
    Fill(Centre(squares[2]), 1);  // blue again: already there
    Run(0.5);
    EXPECT_EQ(MyColor(0), Plain(255, 0, 0));
    EXPECT_EQ(MyColor(1), Plain(0, 0, 255));
}

TEST_F(ColorToolsTest, TheWheelsSlidersDriveItAndSetColorEndsOnThePureHue) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto* dialog = Find<game::dialogs::ColorSelectorDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowDialog();
    Run(0.2);
    ColorCircleManager& w = wheel();
    EXPECT_EQ(w.FinalColor(), Color32(255, 0, 0, 255));  // pure red on first show
    // The value slider darkens the composed colour; the saturation slider pales it.
    w.valueSlider->Slider->SetValue(0.5f);
    EXPECT_LE(MaxDiff(w.FinalColor(), Color32(128, 0, 0)), 1);
    w.saturationSlider->Slider->SetValue(0.5f);
    EXPECT_LE(MaxDiff(w.FinalColor(), Color32(128, 64, 64)), 1);
    // A picked dark teal: the wheel keeps its hue, the sliders go back to 1 and so does the colour.
    w.SetColor(0, 0.4f, 0.4f, 1);
    EXPECT_NEAR(w.angle(), 180, 1e-3);
    EXPECT_FLOAT_EQ(w.saturation(), 1);
    EXPECT_FLOAT_EQ(w.value(), 1);
    EXPECT_EQ(w.FinalColor(), Color32(0, 255, 255, 255));
    // The knob sits at 180 degrees on the rim (an angle in radians, not degrees, fed to cos and sin).
    const Vec2 knob = w.circle->RectTransform()->anchoredPosition();
    const float half = engine::ui::RectTransform::Of(w.node())->rect().width / 2;
    EXPECT_NEAR(knob.x, -half, 0.01f);
    EXPECT_NEAR(knob.y, 0, 0.01f);
    // Already at 1, the sliders raise nothing; the wheel still ends at 1.
    w.SetColor(0.5f, 0.25f, 0.25f, 1);
    EXPECT_FLOAT_EQ(w.saturation(), 1);
    EXPECT_FLOAT_EQ(w.value(), 1);
}

TEST_F(ColorToolsTest, AColourFromTheWheelIsAddedAndFills) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    auto* dialog = Find<game::dialogs::ColorSelectorDialog>();
    dialog->ShowDialog();
    Run(0.2);
    ColorCircleManager& w = wheel();
    int raised = 0;
    w.saturationSlider->Slider->onValueChanged.Add([&](float) { ++raised; });
    // A press straight above the centre at half the radius: hue 90, saturation 0.5.
    auto* rt = engine::ui::RectTransform::Of(w.node());
    const engine::Rect r = rt->UiRect();
    const Vec2 ui{r.center().x, r.center().y + r.width / 4};
    const Vec2 tap{ui.x, float(engine::Screen::Height()) - ui.y};
    Press(tap);
    Release(tap);
    EXPECT_NEAR(w.angle(), 90, 0.5);
    EXPECT_NEAR(w.saturation(), 0.5f, 0.01f);
    // The saturation slider followed without calling its handler.
    EXPECT_NEAR(w.saturationSlider->Slider->value(), 0.5f, 0.01f);
    EXPECT_EQ(raised, 0);
    const Color32 composed = w.FinalColor();
    EXPECT_LE(MaxDiff(composed, Color32(engine::Hsv{0.25f, 0.5f, 1}.ToRgb())), 2);
    mode().selectorManager->OnAddColorButtonClick();
    Run(1);
    EXPECT_EQ(MyColor(0), GradientColor(composed));
    EXPECT_EQ(palette().CurrentPaletteType(), PaletteType::MyColors);
    scene().OnTap(Centre(squares[0]), scene().tapPickOffset);
    Run(0.5);
    EXPECT_EQ(mode().Data->PreservationData->colors.at(0), GradientColor(composed));
}

TEST_F(ColorToolsTest, TheLoupePicksTheFilledRegionAndTheLineArtFromTheScreen) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 1);  // blue
    Run(1.5);
    auto* loupe = Find<PipetteSelector>();
    ASSERT_NE(loupe, nullptr);
    struct Case {
        Vec2 world;
        Color32 expected;
    } cases[] = {{Centre(squares[0]), Color32(0, 0, 255, 255)}, {{0, 0}, Hex(kPlate)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        palette().OnPipetteToolClick();
        Run(0.1);
        ASSERT_TRUE(mode().pipetteManager->IsPipetteActive());
        ASSERT_TRUE(loupe->HasScreenshot());
        const Vec2 at = ScreenOf(c.world);
        Press(at);
        EXPECT_EQ(loupe->curPipetteColor.firstColor, c.expected);
        Release(at);
        Run(1);
        EXPECT_FALSE(mode().pipetteManager->IsPipetteActive());
        EXPECT_FALSE(loupe->HasScreenshot());
        EXPECT_EQ(mode().Data->CurrentGradient, GradientColor(c.expected));
        EXPECT_EQ(MyColor(0), GradientColor(c.expected));
        EXPECT_EQ(palette().CurrentTool(), ToolType::Fill);
    }
}

TEST_F(ColorToolsTest, APressOnTheInterfacePicksNothingAndTurnsThePipetteOff) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    const GradientColor before = mode().Data->CurrentGradient;
    palette().OnPipetteToolClick();
    Run(0.1);
    // The palette panel, near the bottom of the screen.
    const Vec2 panel{360, float(engine::Screen::Height()) - 200};
    Press(panel);
    Release(panel);
    Run(0.5);
    EXPECT_FALSE(mode().pipetteManager->IsPipetteActive());
    EXPECT_EQ(mode().Data->CurrentGradient, before);
    EXPECT_EQ(palette().CurrentTool(), ToolType::Fill);
}
