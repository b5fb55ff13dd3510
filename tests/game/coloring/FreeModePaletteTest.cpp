// The free-mode palette panel in the colouring scene on the fake clock: swatches set the colour the
// next fill uses, tools switch painting, the choice survives a restart, the strips and the pages
// follow each other (wraps and interrupted spins included), and a one-colour swatch is flat.
#include <fstream>
#include <set>

#include "ColoringSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FreeModeData.h"
#include "game/coloring/FreeModePaletteRaw.h"
#include "game/coloring/Palettes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/coloring/SubtypePaletteCell.h"
#include "game/coloring/SubtypePaletteSwitcher.h"
#include "game/coloring/SwitchTypePaletteManager.h"
#include "game/utils/CommonStrings.h"
#include "game/coloring/SwitchSubtypePaletteManager.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"

using namespace coloring_tests;

namespace {

// Four Base pages of three colours, so wraps and spins have room.
const char* kFourBasePages = R"({
    "basePalettes": [
        {"type": 1, "name": "B0", "colors": [{"first": [10, 0, 0, 255]}, {"first": [11, 0, 0, 255]}, {"first": [12, 0, 0, 255]}]},
        {"type": 1, "name": "B1", "colors": [{"first": [20, 0, 0, 255]}, {"first": [21, 0, 0, 255]}, {"first": [22, 0, 0, 255]}]},
        {"type": 1, "name": "B2", "colors": [{"first": [30, 0, 0, 255]}, {"first": [31, 0, 0, 255]}, {"first": [32, 0, 0, 255]}]},
        {"type": 1, "name": "B3", "colors": [{"first": [40, 0, 0, 255]}, {"first": [41, 0, 0, 255]}, {"first": [42, 0, 0, 255]}]}],
    "gradientPalettes": [{"type": 2, "name": "G", "colors": [{"first": [0, 255, 0, 255], "second": [0, 0, 255, 255]}]}],
    "artPalettes": [{"type": 3, "name": "A", "colors": [{"first": [255, 0, 0, 255]}]}],
    "texturePalettes": [{"type": 4, "name": "T", "colors": [{"textureName": "test_checker", "texture": "checker.png"}]}]
})";

// A rectangle in screen pixels from the top left (the test screen's canvas is at scale 1).
engine::Rect ScreenRect(const engine::Component* c) {
    engine::Rect r = c->GetComponent<engine::ui::RectTransform>()->UiRect();
    return {r.x, float(engine::Screen::Height()) - r.y - r.height, r.width, r.height};
}

}  // namespace

class FreeModePaletteTest : public ColoringSceneTest {
protected:
    SubtypePaletteSwitcher& Strip(PaletteType t) {
        return *palette().switchSubtypeManager->SwitcherOf(t);
    }
    void SwitchTo(PaletteType t) {
        if (t == PaletteType::Base) palette().OnBasePaletteClick();
        if (t == PaletteType::Gradient) palette().OnGradientPaletteClick();
        if (t == PaletteType::Art) palette().OnArtPaletteClick();
        if (t == PaletteType::MyColors) palette().OnMyColorsPaletteClick();
        Run(1);
    }
    void UseFourBasePages() { std::ofstream(palettesDir_ + "/palettes.json") << kFourBasePages; }
    // A player's page swipe: the pages are touched, then settle on a page.
    void SwipePagesTo(PaletteType t, int page) {
        palette().OnTouchPaletteScroll();
        palette().OnReleasePaletteScroll();
        palette().ScrollerOf(t)->GoToScreen(page);
        // The pages settle, then the strip.
        Run(3);
    }
};

TEST_F(FreeModePaletteTest, ASwatchSetsTheColourTheNextFillUses) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    // Opens on Art page 0 with Fill and its first swatch, lit.
    EXPECT_EQ(palette().CurrentPaletteType(), PaletteType::Art);
    EXPECT_EQ(palette().CurrentTool(), ToolType::Fill);
    EXPECT_EQ(palette().CurrentBrushSize(), BrushSizeType::L);
    EXPECT_TRUE(palette().Swatch(PaletteType::Art, 0, 0)->IsSelected());

    struct Case {
        int swatch;  // Art 0..2, 3 the checker
        GradientColor expected;
        int layer;
    } cases[] = {{1, GradientColor(Color32(0, 0, 255, 255)), 0},
                 {2, GradientColor(Color32(0, 255, 0, 255), Color32(0, 0, 255, 255)), 1},
                 {3, GradientColor::White(), 2}};
    cases[2].expected.textureName = "test_checker";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        Fill(Centre(squares[size_t(c.layer)]), c.swatch);
        EXPECT_EQ(mode().Data->CurrentGradient, c.expected);
        EXPECT_EQ(palette().GetCurColor(), c.expected);
        Run(0.5);
        const auto& tap = mode().Data->PreservationData->taps.back();
        EXPECT_EQ(tap.layerId, c.layer);
        EXPECT_EQ(mode().Data->PreservationData->colors.at(size_t(c.layer)), c.expected);
    }
    // The pattern the fill used is the palette's, found by its stored name.
    auto tex = palette().GetColorTextureByName("test_checker");
    ASSERT_TRUE(tex);
    EXPECT_EQ(meshes().FrontMeshes[2].Material->GetTexture(FrontMeshesManager::TextureId()), tex);
    EXPECT_FALSE(palette().GetColorTextureByName("no_such_pattern"));
}

TEST_F(FreeModePaletteTest, ToolsTurnPaintingOnExactlyForBrushAndEraseAndFeedThePainter) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    std::vector<GradientColor> painterColours;
    std::vector<float> sizes;
    palette().setPainterColor = [&](const GradientColor& c) { painterColours.push_back(c); };
    palette().setBrushSize = [&](float s) { sizes.push_back(s); };
    palette().Swatch(PaletteType::Art, 0, 1)->Click();
    const GradientColor blue(Color32(0, 0, 255, 255));

    struct Case {
        void (FreeModePalette::*click)();
        ToolType tool;
        bool painting;
    } cases[] = {{&FreeModePalette::OnBrushToolClick, ToolType::Brush, true},
                 {&FreeModePalette::OnEraseToolClick, ToolType::Erase, true},
                 {&FreeModePalette::OnFillToolClick, ToolType::Fill, false},
                 {&FreeModePalette::OnPipetteToolClick, ToolType::Pipette, false},
                 {&FreeModePalette::OnTextureToolClick, ToolType::Texture, false},
                 {&FreeModePalette::OnBrushToolClick, ToolType::Brush, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tool));
        painterColours.clear();
        (palette().*c.click)();
        Run(1);
        EXPECT_EQ(palette().CurrentTool(), c.tool);
        EXPECT_EQ(scene().isPaintingEnabled(), c.painting);
        // The brush panel is out only for the painting tools.
        EXPECT_FLOAT_EQ(palette().brushSizePanel->anchoredPosition().x,
                        c.painting ? 0 : -palette().brushSizePanel->sizeDelta().x);
        if (c.tool == ToolType::Erase) {
            // The eraser paints white without touching the chosen colour.
            ASSERT_FALSE(painterColours.empty());
            EXPECT_EQ(painterColours.front(), GradientColor::White());
            EXPECT_EQ(mode().Data->CurrentGradient, blue);
        }
    }
    // The pattern tool went to the texture page; the brush brought the kind back, and the colour.
    EXPECT_EQ(palette().CurrentPaletteType(), PaletteType::Art);
    palette().OnBrushSizeClick(BrushSizeType::XXL);
    ASSERT_FALSE(sizes.empty());
    EXPECT_FLOAT_EQ(sizes.back(), 0.15f);
    // The last colouring tool comes back after the eraser and the pipette, but never as those.
    palette().OnEraseToolClick();
    palette().ReturnPreviousColoringTool(false);
    EXPECT_EQ(palette().CurrentTool(), ToolType::Brush);
    // So does the refresh button while erasing.
    palette().OnEraseToolClick();
    mode().onRefreshClick.Invoke();
    EXPECT_EQ(palette().CurrentTool(), ToolType::Brush);
}

TEST_F(FreeModePaletteTest, TheSavedChoiceComesBackAfterARestart) {
    auto squares = FourSquares();
    UseFourBasePages();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    SwitchTo(PaletteType::Base);
    SwipePagesTo(PaletteType::Base, 2);
    // My Colors is never what is saved: the kind shown before it is.
    SwitchTo(PaletteType::MyColors);
    palette().SavePaletteData();
    EXPECT_EQ(engine::Preferences::GetString(game::utils::CommonStrings::SavePaletteDataKey),
              R"({"paletteType":1,"palettePageId":2})");

    struct Case {
        const char* saved;
        PaletteType kind;
        int page;
        ToolType tool;
    } cases[] = {{nullptr, PaletteType::Base, 2, ToolType::Fill},
                 {R"({"paletteType":4,"palettePageId":0})", PaletteType::Texture, 0, ToolType::Texture},
                 {R"({"paletteType":1,"palettePageId":9})", PaletteType::Base, 0, ToolType::Fill},
                 {R"({"paletteType":5,"palettePageId":0})", PaletteType::Art, 0, ToolType::Fill},
                 {"not json", PaletteType::Art, 0, ToolType::Fill}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "as saved");
        if (c.saved) engine::Preferences::SetString(game::utils::CommonStrings::SavePaletteDataKey, c.saved);
        headless().app().scenes().LoadScene("Menu");
        Run(0.1);
        ASSERT_TRUE(Reopen());
        Run(3);
        EXPECT_EQ(palette().CurrentPaletteType(), c.kind);
        EXPECT_EQ(palette().CurrentPageOf(c.kind), c.page);
        EXPECT_EQ(palette().CurrentTool(), c.tool);
        // The colour in use is the lit swatch of that page.
        EXPECT_TRUE(palette().Swatch(c.kind, c.page, 0)->IsSelected());
        EXPECT_EQ(mode().Data->CurrentGradient, palette().Swatch(c.kind, c.page, 0)->color);
        if (c.kind == PaletteType::Texture) {
            EXPECT_FLOAT_EQ(palette().switchTypeManager->canvasGroup->alpha, 0.0f);
        }
    }
    EXPECT_TRUE(headless().Logged("Error on load palette saved data!"));
}

TEST_F(FreeModePaletteTest, StripAndPagesFollowEachOtherTheWrapIncluded) {
    UseFourBasePages();
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    SwitchTo(PaletteType::Base);
    SubtypePaletteSwitcher& strip = Strip(PaletteType::Base);
    ASSERT_EQ(strip.GetCellsCount(), 4);

    // Pages swiped by the player: the strip goes to the new page's cell, wraps included.
    struct Step {
        int page;
    } steps[] = {{1}, {0}, {3}, {0}, {2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        SwipePagesTo(PaletteType::Base, s.page);
        EXPECT_EQ(palette().CurrentPageOf(PaletteType::Base), s.page);
        EXPECT_EQ(strip.CurrentCell(), s.page);
        EXPECT_TRUE(strip.subtypeCells[size_t(s.page)]->selected());
        EXPECT_EQ(mode().Data->CurrentGradient, palette().Swatch(PaletteType::Base, s.page, 0)->color);
    }

    // A tap on a distant cell (pressed, released, clicked) spins the strip there and the pages follow.
    strip.subtypeCells[0]->OnTouchCell();
    strip.subtypeCells[0]->OnReleaseCell();
    strip.OnClickCell(0);
    EXPECT_TRUE(palette().isSubtypeSpinned);
    strip.OnClickCell(3);  // ignored while spinning
    Run(1.5);
    EXPECT_FALSE(palette().isSubtypeSpinned);
    EXPECT_EQ(strip.CurrentCell(), 0);
    EXPECT_EQ(palette().ScrollerOf(PaletteType::Base)->CurrentPage(), 0);
    EXPECT_EQ(palette().CurrentPageOf(PaletteType::Base), 0);
    // The current cell again: nothing.
    strip.OnClickCell(0);
    EXPECT_FALSE(palette().isSubtypeSpinned);
}

TEST_F(FreeModePaletteTest, ASpinInterruptedByADragStillEnds) {
    UseFourBasePages();
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    SwitchTo(PaletteType::Base);
    SubtypePaletteSwitcher& strip = Strip(PaletteType::Base);
    strip.OnClickCell(3);
    ASSERT_TRUE(palette().isSubtypeSpinned);
    // The player drags the strip back the other way while it spins.
    engine::Rect r = ScreenRect(&strip);
    Vec2 from{r.x + r.width * 0.2f, r.y + r.height * 0.5f};
    engine::Input::FingerDown(0, from);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::FingerMove(0, from + Vec2{40.0f * i, 0});
        Run(1.0 / 60);
    }
    engine::Input::FingerUp(0, from + Vec2{400, 0});
    Run(5);
    EXPECT_FALSE(palette().isSubtypeSpinned);
    // Cells and tabs still answer.
    const int now = strip.CurrentCell();
    strip.OnClickCell(now == 0 ? 2 : 0);
    Run(1.5);
    EXPECT_EQ(strip.CurrentCell(), now == 0 ? 2 : 0);
    SwitchTo(PaletteType::Gradient);
    EXPECT_EQ(palette().CurrentPaletteType(), PaletteType::Gradient);
}

TEST_F(FreeModePaletteTest, AOneColourSwatchIsFlatAndAGradientIsNot) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Run(1);
    auto sample = [&](FreeModePaletteButton* s, float fx, float fy) {
        engine::Rect r = ScreenRect(s);
        const engine::Image* screen = engine::Renderer::screen();
        return screen->At(int(r.x + r.width * fx), int(r.y + r.height * fy));
    };
    // Art swatch 1 is plain blue: every pixel well inside the disc is exactly that colour.
    FreeModePaletteButton* flat = palette().Swatch(PaletteType::Art, 0, 1);
    for (float fy : {0.2f, 0.35f, 0.65f, 0.8f})
        for (float fx : {0.2f, 0.35f, 0.65f, 0.8f}) {
            if ((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f) > 0.4f * 0.4f) continue;
            EXPECT_EQ(sample(flat, fx, fy), Color32(0, 0, 255, 255)) << fx << "," << fy;
        }
    // Outside the disc the panel shows through.
    EXPECT_NE(sample(flat, 0.02f, 0.02f), Color32(0, 0, 255, 255));
    // The gradient runs from green at the bottom left to blue at the top right (screen y down).
    FreeModePaletteButton* grad = palette().Swatch(PaletteType::Art, 0, 2);
    Color32 low = sample(grad, 0.3f, 0.7f), high = sample(grad, 0.7f, 0.3f);
    EXPECT_GT(low.g, high.g);
    EXPECT_LT(low.b, high.b);
}

TEST(PalettesTest, TheBuiltInPagesLoadCleanlyWithUniquePatternNames) {
    testsupport::HeadlessGame game(false);
    game::coloring::Palettes p = game::coloring::Palettes::Load();
    for (auto* pages : {&p.basePalettes, &p.gradientPalettes, &p.artPalettes, &p.texturePalettes})
        EXPECT_FALSE(pages->empty());
    std::set<std::string> names;
    for (const auto& page : p.texturePalettes)
        for (const auto& c : page.colors) {
            EXPECT_TRUE(names.insert(c.textureName).second) << c.textureName;
            EXPECT_TRUE(c.texture && c.texturePreview) << c.textureName;
        }
    EXPECT_FALSE(game.Logged("[Palettes]"));
}

TEST(PalettesTest, BadEntriesAreReportedAndSkipped) {
    testsupport::HeadlessGame game(false);
    const std::string dir = game.dataDir();
    auto p = game::coloring::Palettes::Parse(R"({
        "basePalettes": [{"type": 1, "name": "B", "colors": [{"first": [300, 0, 0]}, {"first": [1, 2, 3]},
                                                             {"first": [1, 2]}, {"first": [4, 5, 6], "second": [7, 8, 9, 10]}]}],
        "artPalettes": [{"type": 2, "name": "wrong kind", "colors": [{"first": [1, 1, 1]}]}],
        "texturePalettes": [{"type": 4, "name": "T", "colors": [
            {"textureName": "a", "texture": "missing.png"}, {"textureName": "a", "texture": "../../etc/passwd"}]}]
    })", dir);
    ASSERT_EQ(p.basePalettes.size(), 1u);
    ASSERT_EQ(p.basePalettes[0].colors.size(), 2u);
    EXPECT_EQ(p.basePalettes[0].colors[0], GradientColor(Color32(1, 2, 3, 255)));
    EXPECT_EQ(p.basePalettes[0].colors[1], GradientColor(Color32(4, 5, 6, 255), Color32(7, 8, 9, 10)));
    EXPECT_EQ(p.artPalettes.at(0).type, PaletteType::Gradient);
    EXPECT_TRUE(game.Logged("A page of artPalettes has kind 2"));
    ASSERT_EQ(p.texturePalettes.at(0).colors.size(), 2u);
    EXPECT_FALSE(p.texturePalettes[0].colors[0].texture);
    EXPECT_TRUE(game.Logged("No texture found for a: missing.png"));
    EXPECT_TRUE(game.Logged("Pattern name used twice: a"));
    EXPECT_TRUE(game.Logged("Texture path refused"));
    EXPECT_TRUE(game.Logged("No gradientPalettes list."));
    auto none = game::coloring::Palettes::Parse("[1, 2]", dir);
    EXPECT_TRUE(none.basePalettes.empty());
}

TEST_F(FreeModePaletteTest, SwatchesSplitIntoTwoRowsTexturePagesTopHeavy) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto rows = [&](PaletteType t) {
        auto* first = palette().Swatch(t, 0, 0);
        auto* page = first->node()->parent()->parent()->GetComponent<FreeModePaletteRaw>();
        return std::pair<size_t, size_t>(page->topRowPalette->node()->childCount(),
                                         page->botRowPalette->node()->childCount());
    };
    // Fixture pages: Base 1 colour, Art 3, Texture 1; My Colors 14.
    struct Case {
        PaletteType type;
        size_t top, bottom;
    } cases[] = {{PaletteType::Base, 0, 1},
                 {PaletteType::Art, 1, 2},
                 {PaletteType::Texture, 1, 0},
                 {PaletteType::MyColors, 7, 7}};
    for (const Case& c : cases) EXPECT_EQ(rows(c.type), std::make_pair(c.top, c.bottom)) << int(c.type);
}
