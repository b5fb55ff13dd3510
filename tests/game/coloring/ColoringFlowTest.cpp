// The colouring scene's flow on the fake clock: tap routing, start gating, the replay schedule,
// saving on pause and reopening, the start's failure path, and the finish with the eraser on.
#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "ColoringSceneFixture.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/PaintManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/utils/Pathes.h"

using namespace coloring_tests;
using game::utils::Pathes;

namespace {

const Color32 kRed(255, 0, 0, 255);

// 100 small squares in ten rows.
std::vector<Square> Grid() {
    std::vector<Square> out;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) out.push_back({i * 100.0f + 10, j * 100.0f + 10, 80});
    return out;
}

// A palette whose readiness the test decides; optionally one whose start throws.
class TestPalette : public FreeModePalette {
public:
    bool ready = true;
    bool throwOnInit = false;
    void Init(ClickAction onClick) override {
        if (throwOnInit) throw std::runtime_error("palette broke");
        FreeModePalette::Init(std::move(onClick));
    }
    bool palettesInitialized() const override { return ready && FreeModePalette::palettesInitialized(); }
};

std::string ReadAll(const std::string& path) {
    auto bytes = engine::Files::ReadBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

class ColoringFlowTest : public ColoringSceneTest {
protected:
    // Opens the scene with a TestPalette in place of the built one, before the scene starts.
    TestPalette* OpenWithTestPalette(const std::string& svg, bool throwOnInit, bool ready) {
        std::ofstream(contentDir_ + "/1/1_color.svg") << svg;
        headless().app().scenes().LoadScene("ColoringScene");
        auto* old = dynamic_cast<FreeModePalette*>(scene().palette.get());
        auto* p = old->node()->AddComponent<TestPalette>();
        p->palettes = old->palettes;
        p->throwOnInit = throwOnInit;
        p->ready = ready;
        scene().palette = p;
        mode().uiManager = p;
        meshes().palette = p;
        return p;
    }
    Color32 FrontColour(int layer) {
        return Color32(meshes().FrontMeshes[layer].Material->GetColor("_GradientColor1"));
    }
    // A stroke file of the test picture on a layer.
    void SaveStroke(int layer, const std::string& name) {
        engine::Texture t(8, 8, Color32(0, 200, 0, 255));
        ASSERT_TRUE(PaintTexturesManager::Instance()->SavePaintTexture(t, "1_color", layer, name));
    }
};

TEST_F(ColoringFlowTest, OnlyTheFillAndTextureToolsFillOnATap) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    struct Case {
        ToolType tool;
        bool fills;
    } cases[] = {{ToolType::Fill, true},     {ToolType::Texture, true}, {ToolType::Brush, false},
                 {ToolType::Erase, false},   {ToolType::Pipette, false}};
    for (const Case& c : cases) {
        size_t before = mode().Data->PreservationData->taps.size();
        palette().SelectTool(c.tool);
        scene().OnTap(Centre(squares[0]), scene().tapPickOffset);
        EXPECT_EQ(mode().Data->PreservationData->taps.size(), before + (c.fills ? 1 : 0)) << int(c.tool);
        // Painting follows the tool.
        EXPECT_EQ(scene().isPaintingEnabled(), c.tool == ToolType::Brush || c.tool == ToolType::Erase);
    }
    // A tap outside every region changes nothing.
    palette().SelectTool(ToolType::Fill);
    size_t before = mode().Data->PreservationData->taps.size();
    scene().OnTap({-4.9f, 4.9f}, scene().tapPickOffset);
    EXPECT_EQ(mode().Data->PreservationData->taps.size(), before);
}

TEST_F(ColoringFlowTest, AScreenTapReachesTheRegionUnderIt) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    engine::Vec3 p = scene().mainCamera->WorldToScreenPoint({Centre(squares[1]).x, Centre(squares[1]).y, 0});
    engine::Input::FingerDown(0, {p.x, p.y});
    Run(0.05);
    engine::Input::FingerUp(0, {p.x, p.y});
    Run(0.5);
    ASSERT_EQ(mode().Data->PreservationData->taps.size(), 1u);
    EXPECT_EQ(mode().Data->PreservationData->taps[0].layerId, 1);
    EXPECT_EQ(PixelAt(Centre(squares[1])), kRed);
}

// The overlay waits for the picture, the brush textures and the palette, in whichever order the
// last two arrive.
TEST_F(ColoringFlowTest, TheStartWaitsForTexturesAndPaletteInEitherOrder) {
    auto squares = FourSquares();
    for (bool texturesLast : {true, false}) {
        SCOPED_TRACE(texturesLast ? "textures last" : "palette last");
        // A saved stroke, so the opening has a texture to read.
        ASSERT_TRUE(Open(SquaresSvg(squares)));
        SaveStroke(0, "s1");
        mode().AddPaintToPreservationData(0, "s1");
        headless().app().SetPaused(true);
        headless().app().SetPaused(false);

        std::atomic<bool> release{false};
        PaintTexturesManager::SetReadHook([&release](const std::string&) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        TestPalette* p = OpenWithTestPalette(SquaresSvg(squares), false, false);
        Run(0.5);
        EXPECT_TRUE(scene().wasPictureLoaded);
        EXPECT_FALSE(scene().isStarted());
        if (texturesLast) {
            p->ready = true;
            Run(0.5);
            EXPECT_FALSE(scene().isStarted());
            release = true;
        } else {
            release = true;
            ASSERT_TRUE(headless().RunUntil([&] { return scene().wasPreserveTexturesLoaded; }, 5));
            Run(0.2);
            EXPECT_FALSE(scene().isStarted());
            p->ready = true;
        }
        EXPECT_TRUE(headless().RunUntil([&] { return scene().isStarted(); }, 5));
        PaintTexturesManager::SetReadHook(nullptr);
        ASSERT_TRUE(meshes().Painter(0));
        EXPECT_TRUE(meshes().Painter(0)->curTexture);
    }
}

TEST_F(ColoringFlowTest, ReplayStartsOneStepAtOnceAndAHundredEverySixHundredthsHoldingBusyRegions) {
    ASSERT_TRUE(Open(SquaresSvg(Grid())));
    // 100 fills: the first two on region 0, the others each on its own region; the colour tells them apart.
    FreeModePreservationData record(100);
    auto colourOf = [](int i) { return Color32(static_cast<uint8_t>(i + 1), 10, 20, 255); };
    auto layerOf = [](int i) { return i < 2 ? 0 : i; };
    for (int i = 0; i < 100; ++i)
        record.PreserveTapOnFloodFill(GradientColor(colourOf(i)), layerOf(i), Centre(Grid()[layerOf(i)]));
    int completions = 0;
    meshes().ReproduceColoring(record, [&] { ++completions; });
    std::map<int, double> started;
    for (int frame = 1; frame <= 60 * 8; ++frame) {
        Run(1.0 / 60);
        for (int i = 0; i < 100; ++i)
            if (!started.count(i) && FrontColour(layerOf(i)) == colourOf(i)) started[i] = frame / 60.0;
    }
    ASSERT_EQ(started.size(), 100u);
    const double frame = 1.0 / 60;
    EXPECT_LE(started[0], 2 * frame);
    // Frame granularity: a wait ends on the first frame at or after its time, seen a frame later.
    for (int i = 2; i < 100; ++i) EXPECT_NEAR(started[i], i * 0.06, 2.5 * frame) << i;
    // The second fill of region 0 waits for the first one's 0.3 s hold.
    EXPECT_GE(started[1], 0.3 - frame);
    EXPECT_LE(started[1], 0.3 + 3 * frame);
    EXPECT_EQ(completions, 1);
    // The end shows the record's final fills, whole.
    EXPECT_EQ(FrontColour(0), colourOf(1));
    EXPECT_EQ(FrontColour(57), colourOf(57));
    for (int l = 0; l < 100; ++l) EXPECT_FLOAT_EQ(meshes().GetDessolveFrontMesh(l), 1.0f) << l;
}

TEST_F(ColoringFlowTest, ASingleStepReplayStartsAtOnce) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    FreeModePreservationData record(4);
    record.PreserveTapOnFloodFill(GradientColor(kRed), 2, Centre(FourSquares()[2]));
    int completions = 0;
    meshes().ReproduceColoring(record, [&] { ++completions; });
    Run(2.0 / 60);
    EXPECT_EQ(FrontColour(2), kRed);
    EXPECT_GT(meshes().GetDessolveFrontMesh(2), 0.0f);
    EXPECT_LT(meshes().GetDessolveFrontMesh(2), 1.0f);
    Run(1);
    EXPECT_EQ(completions, 1);
}

// An undone stroke must not stay on screen when the replay ends or is cancelled. The replay shows
// the stroke, then its undo, which returns the region to white as a fill and so leaves paint alone.
TEST_F(ColoringFlowTest, TheReplayEndsWithTheBrushPaintTheRecordNames) {
    auto squares = FourSquares();
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "to the end");
        ASSERT_TRUE(Open(SquaresSvg(squares)));
        SaveStroke(0, "s1");
        mode().AddPaintToPreservationData(0, "s1");
        mode().DoUndo();
        Run(0.5);
        ASSERT_EQ(mode().Data->PreservationData->textures[0], "");
        ASSERT_FALSE(meshes().Painter(0)->curTexture);
        bool shownDuring = false;
        int completions = 0;
        mode().ReproduceColoring([&] { ++completions; });
        for (int frame = 0; frame < 60 * 3 && completions == 0; ++frame) {
            Run(1.0 / 60);
            // The stroke's file is read on a worker.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            shownDuring = shownDuring || meshes().Painter(0)->curTexture;
            if (cancel && shownDuring) mode().StopReproduceColoring();
        }
        Run(0.2);
        EXPECT_TRUE(shownDuring);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(meshes().Painter(0)->curTexture);
        EXPECT_EQ(FrontColour(0), Color32(255, 255, 255, 255));
    }
}

TEST_F(ColoringFlowTest, PausingWritesTheProgressAndThePreviewAndTheReopenedPictureComesBack) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 0);
    Run(0.5);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    auto progress = Pathes::GetPathToDataFreeMode();
    auto preview = Pathes::GetPathToCurrentPreviewFreeMode();
    ASSERT_TRUE(progress && preview);
    EXPECT_NE(ReadAll(*progress).find("\"layerId\":0"), std::string::npos);
    auto bytes = engine::Files::ReadBytes(*preview);
    ASSERT_TRUE(bytes);
    engine::PngImage png = engine::Png::Decode(*bytes);
    ASSERT_TRUE(png.Ok()) << png.error;
    // The preview shows the picture's central square: region 0's centre sits at (0.3, 0.3) of it.
    auto at = [&](float u, float v) {
        size_t i = (static_cast<size_t>(v * png.height) * png.width + static_cast<size_t>(u * png.width)) * 4;
        return Color32(png.pixels[i], png.pixels[i + 1], png.pixels[i + 2], png.pixels[i + 3]);
    };
    EXPECT_EQ(at(0.275f, 0.275f), kRed);
    EXPECT_EQ(at(0.725f, 0.275f), Color32(255, 255, 255, 255));

    // Leave and come back: the fill is there again.
    headless().app().scenes().LoadScene("Menu");
    Run(0.1);
    ASSERT_TRUE(Reopen());
    Run(0.1);
    EXPECT_EQ(PixelAt(Centre(squares[0])), kRed);
    EXPECT_EQ(PixelAt(Centre(squares[1])), Color32(255, 255, 255, 255));
    EXPECT_TRUE(mode().Data->PreservationData->UndoReady());
}

TEST_F(ColoringFlowTest, RestartDeletesTheProgressAndWhitensThePicture) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 0);
    Run(0.5);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    auto progress = Pathes::GetPathToDataFreeMode();
    ASSERT_TRUE(progress && engine::Files::Exists(*progress));
    mode().Refresh();
    EXPECT_FALSE(engine::Files::Exists(*progress));
    EXPECT_FALSE(mode().Data->PreservationData->UndoReady());
    Run(0.1);
    EXPECT_EQ(PixelAt(Centre(squares[0])), Color32(255, 255, 255, 255));
    // Undo has nothing to take back now.
    mode().DoUndo();
    EXPECT_FALSE(mode().Data->PreservationData->UndoReady());
    headless().app().SetPaused(true);
    EXPECT_EQ(ReadAll(*progress).find("\"layerId\""), std::string::npos);
}

// A pause during the replay keeps the last preview instead of one with half-dissolved fills.
TEST_F(ColoringFlowTest, PausingDuringTheReplayKeepsTheLastPreview) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 0);
    Run(0.5);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    auto preview = Pathes::GetPathToCurrentPreviewFreeMode();
    ASSERT_TRUE(preview);
    const std::string before = ReadAll(*preview);
    ASSERT_FALSE(before.empty());
    int completions = 0;
    mode().ReproduceColoring([&] { ++completions; });
    Run(0.1);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    EXPECT_EQ(ReadAll(*preview), before);
    EXPECT_NE(ReadAll(*Pathes::GetPathToDataFreeMode()).find("\"layerId\":0"), std::string::npos);
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ColoringFlowTest, AFailingStartLogsAndGoesToTheMenuKeepingTheSavedProgress) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 0);
    Run(0.5);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    auto progress = Pathes::GetPathToDataFreeMode();
    ASSERT_TRUE(progress);
    const std::string saved = ReadAll(*progress);
    ASSERT_FALSE(saved.empty());

    OpenWithTestPalette(SquaresSvg(squares), true, true);
    ASSERT_TRUE(headless().RunUntil([&] { return headless().app().scenes().IsLoaded("Menu"); }, 5));
    EXPECT_TRUE(headless().Logged("Eror Init start coloring. Message: palette broke"));
    headless().app().SetPaused(true);
    EXPECT_EQ(ReadAll(*progress), saved);
}

TEST_F(ColoringFlowTest, APictureThatCannotBeLoadedGoesBackToTheMenu) {
    for (const char* svg : {"", "<svg>not closed"}) {
        if (*svg)
            std::ofstream(contentDir_ + "/1/1_color.svg") << svg;
        else
            std::filesystem::remove(contentDir_ + "/1/1_color.svg");
        headless().app().scenes().LoadScene("ColoringScene");
        ASSERT_TRUE(headless().RunUntil([&] { return headless().app().scenes().IsLoaded("Menu"); }, 5)) << svg;
        EXPECT_TRUE(headless().Logged("SVG picture load error."));
    }
}

TEST_F(ColoringFlowTest, DoneWhileErasingLeavesBrushInputOff) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Fill(Centre(FourSquares()[0]), 0);
    Run(0.5);
    palette().SelectTool(ToolType::Brush);
    palette().SelectTool(ToolType::Erase);
    ASSERT_TRUE(scene().isPaintingEnabled());
    mode().OnWorkDoneButtonClick();
    EXPECT_FALSE(scene().isPaintingEnabled());
    EXPECT_EQ(palette().CurrentTool(), ToolType::Brush);
    Run(0.5);
    EXPECT_FALSE(scene().isPaintingEnabled());
    EXPECT_TRUE(scene().isReproduceColoring);
    EXPECT_FALSE(scene().touchCamera->enabled());
    Run(3);
    EXPECT_FALSE(scene().isReproduceColoring);
    // Back to work: the brush again, and the camera.
    mode().OnBackToWorkButtonClick();
    EXPECT_TRUE(scene().isPaintingEnabled());
    EXPECT_TRUE(scene().touchCamera->enabled());
}
