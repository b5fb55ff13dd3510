/*
 * Runs the whole preparation scene on a small svg and checks it from outside: by the pixels it
 * draws, the numbers file it writes and its reaction to keys. SetUp imports the fixture, lets the
 * tool work out its numbers and then loads the scene, whose builder hands back the cameras, fields
 * and buttons the tests use. Frames run only when a test asks for them, so a key counts as held
 * for an exact number of steps. Key state is shared by the process and is therefore cleared before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Modules.h"
#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/vector/SvgImporter.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"
#include "game/prep/NumbersFiles.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/PreprocessingKeys.h"
#include "game/prep/PreprocessingManager.h"
#include "game/scenes/PrepareScene.h"
#include "game/scenes/PrepareSceneConfig.h"
#include "game/scenes/PreprocessingSceneConfig.h"

namespace {

using namespace engine;
using game::prep::PrepResult;
using game::prep::PreprocessingManager;
using game::scenes::PrepareScene;

// The tool's scene on the four-region fixture: a red square, a blue square, a green frame with a
// hole, and a red L; colours in first-seen order red, blue, green.
class PrepareSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::testing::TempDir() + "prepare_scene_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Screen::SetSize(800, 600);
        Input::Reset();
        VectorPicture picture;
        SvgImporter importer;
        ASSERT_TRUE(importer.ImportFile(std::string(VELMO_TESTS_DIR) + "/game/prep/fixtures/four_regions.svg",
                                        picture));
        // The tool takes over the picture, so it can be made only after the import. The scene's
        // builder refers to it, so its numbers must be ready before LoadScene.
        tool.emplace(std::move(picture), "four_regions", dir + "/n.json", dir + "/p.json");
        ASSERT_EQ(tool->InitNumbersData(), PrepResult::Ok);
        InstallModules(app);
        app.scenes().RegisterBuilder(PrepareScene::kName, [this](Scene& s) {
            built = PrepareScene::Build(s, *tool, game::scenes::PrepareSceneConfig{});
        });
        app.scenes().LoadScene(PrepareScene::kName);
        Frames(2);
        ASSERT_TRUE(built.numbers);
    }
    void TearDown() override { Input::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame(1.0 / 60);
    }
    std::string Label(int layer) const {
        const auto& labels = built.numbers->GetNumbers();
        return labels[size_t(layer)] ? labels[size_t(layer)]->text : "";
    }

    std::string dir;
    App app;
    std::optional<PreprocessingManager> tool;
    PrepareScene::Built built;
};

// Tells whether p lies in the layer's first shape by trying its triangles in turn. Each d is a
// cross product whose sign gives the side of one edge; accepting all positive or all negative
// makes the winding irrelevant, and 0 counts an edge as inside. For (0,0), (1,0), (1,1) and p
// (0.75, 0.25) they are 0.25, 0.25 and 0.5. No triangle covers a hole, so a point in one is
// outside.
bool InRegion(const VectorLayer& layer, Vec2 p) {
    const VectorShape& s = layer.shapes.front();
    for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
        const Vec2 a = s.vertices[s.triangles[t]], b = s.vertices[s.triangles[t + 1]],
                   c = s.vertices[s.triangles[t + 2]];
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST_F(PrepareSceneTest, EveryLabelsTextIsDrawnInsideItsOwnRegion) {
    // Over the picture alone, once the highlight has settled: what the labels add is their ink.
    constexpr int W = 800, H = 400;
    auto rt = std::make_shared<RenderTexture>(W, H);
    built.camera->SetTargetTexture(rt);
    built.camera->SetRect({0, 0, 1, 1});
    built.camera->SetOrthographicSize(1.0f);
    Frames(60);
    built.camera->Render();
    // A copy is needed, as the second render draws into the same texture. No frame runs between
    // the two renders, so the scene has no chance to move on.
    const Image with = rt->Target();
    built.numbers->SetNumbersShown(false);
    built.camera->Render();
    const Image without = rt->Target();
    built.numbers->SetNumbersShown(true);

    const auto& layers = tool->picture().layers;
    const auto& labels = built.numbers->GetNumbers();
    ASSERT_EQ(labels.size(), layers.size());
    // Orthographic size 1 shows 2 units over 400 rows, which makes 200 pixels to a unit.
    const float ppu = H / 2.0f;
    std::vector<int> ink(layers.size(), 0);
    int stray = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (with.At(x, y) == without.At(x, y)) continue;
            // Takes the pixel's middle to world units, with row 0 at the top: pixel (0, 0) becomes
            // (-399.5 / 200, 199.5 / 200) = (-1.9975, 0.9975).
            const Vec2 world{(x + 0.5f - W / 2.0f) / ppu, (H / 2.0f - y - 0.5f) / ppu};
            int owner = -1;
            for (size_t i = 0; i < labels.size(); ++i) {
                const Vec3 c = labels[i]->node()->position();
                const Vec2 half = labels[i]->boxSize * 0.5f;
                // The box is widened by one pixel on each side, so ink on its rim still finds its
                // owner.
                if (std::abs(world.x - c.x) <= half.x + 1 / ppu &&
                    std::abs(world.y - c.y) <= half.y + 1 / ppu)
                    owner = int(i);
            }
            // A label in the middle of the green frame would fall into the hole and count as stray
            // here.
            if (owner < 0 || !InRegion(layers[size_t(owner)], world)) {
                ++stray;
                continue;
            }
            ++ink[size_t(owner)];
        }
    EXPECT_EQ(stray, 0);
    const char* what[] = {"red square", "blue square", "green frame round a hole", "red L"};
    for (size_t i = 0; i < layers.size(); ++i) {
        EXPECT_GT(ink[i], 40) << what[i];
        EXPECT_GT(labels[i]->lastPixelSize(), 10) << what[i];
    }
    EXPECT_EQ(Label(0), "1");
    EXPECT_EQ(Label(2), "3");
    EXPECT_EQ(Label(3), "1");
}

// A swap edit takes a colour out of its place and puts it in at another while the rest close up: 1
// to 3 turns {0, 1, 2} into {1, 2, 0}, so red shows 3. Numbers outside 1 to 3 and text that is no
// number are refused; blanks around a number are allowed. The black field toggles, so entering 2 a
// second time clears the mark again.
TEST_F(PrepareSceneTest, FieldEditsRewriteThePaletteInTheNumbersFile) {
    struct Case {
        const char* from;
        const char* to;
        const char* black;
        std::vector<int> ids;
        std::vector<bool> blacks;
        const char* redLabel;  // the number the red regions show afterwards
    };
    // Applied one after the other; a refused edit leaves everything as it was.
    const Case cases[] = {
        {"1", "3", nullptr, {1, 2, 0}, {false, false, false}, "3"},
        {" 3 ", "1", nullptr, {0, 1, 2}, {false, false, false}, "1"},
        {"0", "2", nullptr, {0, 1, 2}, {false, false, false}, "1"},
        {"1", "4", nullptr, {0, 1, 2}, {false, false, false}, "1"},
        {"x", "2", nullptr, {0, 1, 2}, {false, false, false}, "1"},
        {nullptr, nullptr, "2", {0, 1, 2}, {false, true, false}, "1"},
        {nullptr, nullptr, "4", {0, 1, 2}, {false, true, false}, "1"},
        {nullptr, nullptr, "", {0, 1, 2}, {false, true, false}, "1"},
        {nullptr, nullptr, "2", {0, 1, 2}, {false, false, false}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from ? c.from : "") + " > " + (c.to ? c.to : "") + " black " +
                     (c.black ? c.black : "-"));
        // Tests for null, not for empty text: "" is a case of its own, a black edit without a
        // number.
        if (c.black) {
            built.blackField->SetText(c.black);
            built.blackButton->onClick.Invoke();
        } else {
            built.fromField->SetText(c.from);
            built.toField->SetText(c.to);
            built.swapButton->onClick.Invoke();
        }
        Frames(1);
        game::prep::NumbersData numbers;
        std::string error;
        // Read back from disk each time, because the edit has to reach the file and a refused one
        // has to leave it readable and unchanged.
        ASSERT_EQ(game::prep::NumbersFiles::ReadNumbers(dir + "/n.json", numbers, error),
                  game::prep::ReadStatus::Ok)
            << error;
        ASSERT_EQ(numbers.info.colors.size(), c.ids.size());
        for (size_t k = 0; k < c.ids.size(); ++k) {
            EXPECT_EQ(numbers.info.colors[k].id, c.ids[k]) << k;
            EXPECT_EQ(numbers.info.colors[k].isBlack, c.blacks[k]) << k;
        }
        EXPECT_EQ(numbers.data.size(), 4u);
        EXPECT_EQ(Label(0), c.redLabel);
        EXPECT_EQ(Label(3), c.redLabel);
    }
}

TEST_F(PrepareSceneTest, KeysSaveToggleAndDriveThePreviewCamera) {
    // Removed first, so that finding the file afterwards proves that S wrote it.
    std::filesystem::remove(dir + "/n.json");
    Input::KeyDown(Key::S);
    Frames(1);
    Input::KeyUp(Key::S);
    EXPECT_TRUE(std::filesystem::exists(dir + "/n.json"));

    Input::KeyDown(Key::F);
    Frames(1);
    Input::KeyUp(Key::F);
    EXPECT_FALSE(built.fronts->node()->activeSelf());

    // A held + zooms the rig's camera in and a held arrow moves the rig, a step a frame, until let go.
    Camera* preview = built.previewCamera;
    const float size = preview->orthographicSize();
    const float x = preview->node()->position().x;
    Input::KeyDown(Key::Plus);
    Input::KeyDown(Key::Right);
    // Ten frames at 0.01 a step give 0.1. The five frames after the release would add 0.05 if a
    // key still counted as held, well over the tolerance of 0.015, which leaves room for one step
    // more or less.
    Frames(10);
    Input::KeyUp(Key::Plus);
    Input::KeyUp(Key::Right);
    Frames(5);
    EXPECT_NEAR(preview->orthographicSize(), size - 0.1f, 0.015f);
    EXPECT_NEAR(preview->node()->position().x, x + 0.1f, 0.015f);
    Input::KeyDown(Key::Digit0);
    Frames(1);
    Input::KeyUp(Key::Digit0);
    const game::scenes::PreprocessingSceneConfig rig;
    EXPECT_FLOAT_EQ(preview->orthographicSize(), rig.resetOrthographicSize);
    EXPECT_FLOAT_EQ(preview->node()->position().x, rig.resetPosition.x);
}

}  // namespace
