// The preparation tool's preview: the rig's hold moves and zoom, and the PNG it renders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorRenderer.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/PreprocessingManager.h"
#include "game/prep/PreprocessingPreviewButton.h"
#include "game/prep/PreprocessingPreviewManager.h"
#include "game/prep/PreprocessingSurroundManager.h"
#include "game/scenes/PreprocessingScene.h"

namespace {

using game::prep::PreprocessingManager;
using game::prep::PreprocessingPreviewButton;
using game::prep::PreprocessingPreviewManager;

// Four squares with a gap of 20 between them; 2 x 2 world units.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200' viewBox='0 0 200 200'>"
    "<rect fill='#e04040' x='0' y='0' width='90' height='90'/>"
    "<rect fill='#40a0e0' x='110' y='0' width='90' height='90'/>"
    "<rect fill='#50c050' x='0' y='110' width='90' height='90'/>"
    "<rect fill='#e0c040' x='110' y='110' width='90' height='90'/>"
    "</svg>";

// Keeps one app for the whole test. It is a member, so it already exists when SetUp loads the
// configuration, and it outlives the tools and nodes that a test makes.
class PreviewRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Config::Load();
        dir_ = ::testing::TempDir() + "preview_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Frames(int n) {
        // A fixed step of a sixtieth of a second makes the results depend on the number of frames
        // and not on how fast the machine runs.
        for (int i = 0; i < n; ++i) app_.RunFrame(1.0 / 60);
    }
    PreprocessingPreviewManager* Rig() {
        engine::Node* n = engine::Node::Create("Preview");
        auto* rig = n->AddComponent<PreprocessingPreviewManager>();
        auto* cam = n->AddComponent<engine::Camera>();
        // The component is disabled but still handed to the rig, which sets its size and position
        // through previewCamera.
        cam->SetEnabled(false);
        rig->previewCamera = cam;
        return rig;
    }
    std::unique_ptr<PreprocessingManager> Tool() {
        engine::VectorPicture p;
        engine::SvgImporter importer;
        // A failed import is reported without leaving the function, since the fatal macros cannot
        // be used where a value is returned.
        EXPECT_TRUE(importer.Import(kPicture, p)) << importer.Error();
        return std::make_unique<PreprocessingManager>(std::move(p), "squares", dir_ + "/n.json",
                                                      dir_ + "/p.json");
    }

    engine::App app_;
    std::string dir_;
};

TEST_F(PreviewRigTest, HeldButtonsMoveAndZoomOncePerFrameAndTheSizeStaysAboveZero) {
    auto* rig = Rig();
    auto* up = engine::Node::Create("Up")->AddComponent<PreprocessingPreviewButton>();
    auto* zoomIn = engine::Node::Create("ZoomIn")->AddComponent<PreprocessingPreviewButton>();
    rig->upButton = up;
    rig->zoomInButton = zoomIn;
    // The rig was already active when its button fields were filled in, so it has to be switched
    // off and on again to pick them up.
    rig->node()->SetActive(false);
    rig->node()->SetActive(true);  // binds the buttons
    rig->ResetPreview();
    EXPECT_EQ(rig->node()->localPosition(), (engine::Vec3{0, 0, -20}));
    EXPECT_FLOAT_EQ(rig->previewCamera->orthographicSize(), 5.0f);

    up->OnDown.Invoke();
    Frames(10);
    // Ten frames give 0.1, so a held button moves the rig by 0.01 a frame. One press is enough:
    // the move goes on until OnUp arrives.
    EXPECT_NEAR(rig->node()->localPosition().y, 0.1f, 1e-5f);
    up->OnUp.Invoke();
    Frames(3);
    // Three more frames after the release must add nothing.
    EXPECT_NEAR(rig->node()->localPosition().y, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(rig->node()->localPosition().x, 0.0f);

    // Zoomed in for longer than the size lasts: it stops at the smallest size, never at 0 or below.
    rig->SetOrthographicSize(0.05f);
    zoomIn->OnDown.Invoke();
    Frames(20);
    EXPECT_FLOAT_EQ(rig->previewCamera->orthographicSize(), rig->minOrthographicSize);
    zoomIn->OnUp.Invoke();
    // Zooming can also be started by a direct call, without a button, and runs until
    // StopZoomCamera. Five frames out add 0.05 to the minimum, and the two frames after the stop
    // add nothing.
    rig->ZoomOutCamera();
    Frames(5);
    rig->StopZoomCamera();
    Frames(2);
    EXPECT_NEAR(rig->previewCamera->orthographicSize(), rig->minOrthographicSize + 0.05f, 1e-5f);

    // Disabled, the buttons no longer reach the rig.
    rig->SetEnabled(false);
    up->OnDown.Invoke();
    Frames(3);
    // Had the press still reached the rig, three frames would have raised this to 0.13.
    EXPECT_NEAR(rig->node()->localPosition().y, 0.1f, 1e-5f);
}

TEST_F(PreviewRigTest, ThePreviewShowsTheRegionsInTheirColoursOnTheLineArt) {
    // One pass renders the regions in their colours. The other combines PrepareForPreview with
    // ToggleFront and expects the same regions in white.
    struct Case {
        bool white, noFronts;
        const char* file;
    } cases[] = {{false, false, "coloured.png"}, {true, true, "white.png"}};
    for (const auto& c : cases) {
        auto tool = Tool();
        ASSERT_EQ(tool->InitNumbersData(), game::prep::PrepResult::Ok);
        auto scene = game::scenes::PreprocessingScene::Build(*tool, {});
        // SetUp removed the directory, so on the first pass neither of the two folders in this
        // path exists and MakePreview has to create them.
        tool->previewPath = dir_ + "/Previews/3/" + c.file;
        tool->Init();
        // As the preview command without --with-numbers: the labels stay out.
        scene.numbers->SetNumbersShown(false);
        if (c.white) tool->PrepareForPreview();
        if (c.noFronts) tool->ToggleFront();
        ASSERT_TRUE(tool->MakePreview());
        auto bytes = engine::Files::ReadBytes(tool->previewPath);
        ASSERT_TRUE(bytes);
        const engine::PngImage png = engine::Png::Decode(*bytes);
        ASSERT_TRUE(png.Ok()) << png.error;
        ASSERT_EQ(png.width, 512);
        ASSERT_EQ(png.height, 512);
        // Maps a point of the 200-unit picture to a byte offset in the 512-pixel image, four bytes
        // a pixel, with row 0 at the top. The point (100, 45) becomes column 256 and row 115,
        // which is offset (115 * 512 + 256) * 4 = 236544.
        auto at = [&](float svgX, float svgY) {
            const size_t i =
                (static_cast<size_t>(svgY / 200 * 512) * 512 + static_cast<size_t>(svgX / 200 * 512)) * 4;
            return engine::Color32(png.pixels[i], png.pixels[i + 1], png.pixels[i + 2], png.pixels[i + 3]);
        };
        const engine::Color32 white(255, 255, 255, 255);
        // The squares span 0 to 90 and 110 to 200 on each axis, so 45 and 155 are their centres,
        // far from any blended edge. In the same way 100 is the middle of the gap.
        EXPECT_EQ(at(45, 45), c.white ? white : engine::Color32(0xe0, 0x40, 0x40, 255)) << c.file;
        EXPECT_EQ(at(155, 45), c.white ? white : engine::Color32(0x40, 0xa0, 0xe0, 255)) << c.file;
        EXPECT_EQ(at(45, 155), c.white ? white : engine::Color32(0x50, 0xc0, 0x50, 255)) << c.file;
        EXPECT_EQ(at(155, 155), c.white ? white : engine::Color32(0xe0, 0xc0, 0x40, 255)) << c.file;
        // The gaps between the regions are the plate: the line art.
        EXPECT_EQ(at(100, 45), engine::Color32(0x23, 0x23, 0x23, 255)) << c.file;
        EXPECT_EQ(at(45, 100), engine::Color32(0x23, 0x23, 0x23, 255)) << c.file;
        // The app lives on across both passes, so the nodes of this scene are destroyed by hand.
        // Otherwise the coloured regions could still be there when the white picture is rendered.
        // The frame runs while the tool still exists.
        for (engine::Node* n : {scene.picture->node(), scene.frontsRoot, scene.numbers->node(),
                                scene.preview->node(), scene.surround->node()})
            engine::Node::Destroy(n);
        Frames(1);
    }
}

TEST_F(PreviewRigTest, APreviewWithoutAPathIsRefused) {
    // The set-up follows the rendering test as far as Init but leaves previewPath unset, which is
    // the reason for the refusal.
    auto tool = Tool();
    ASSERT_EQ(tool->InitNumbersData(), game::prep::PrepResult::Ok);
    game::scenes::PreprocessingScene::Build(*tool, {});
    tool->Init();
    EXPECT_FALSE(tool->MakePreview());
}

}  // namespace
