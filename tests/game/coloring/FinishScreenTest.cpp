// The finish screen on the headless colouring scene: the done button opens it over the replay, the
// back key and the back button wait for the replay, the share image and the preview show the
// picture's colours, the gallery save reports its result in the toast, a next picture opens once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include "ColoringSceneFixture.h"
#include "Shots.h"
#include "VideoProbe.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/services/ScriptedShareSheet.h"
#include "game/coloring/ShareBubble.h"
#include "game/dialogs/TikTokDialog.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Png.h"
#include "engine/services/DesktopGallery.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/coloring/FinishScreenBottomPanel.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/PreviewManager.h"
#include "game/common/NativeBackController.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/CommonUtils.h"
#include "game/utils/Pathes.h"

namespace coloring_tests {
namespace {

using engine::Node;

class FinishScreenTest : public ColoringSceneTest {
protected:
    void TearDown() override {
        engine::Services::SetGallery(nullptr);
        game::utils::CommonUtils::coloringSceneLoader = nullptr;
        ColoringSceneTest::TearDown();
    }

    FinishScreenManager& finish() { return *scene().finishScreenManager.get(); }

    static engine::ui::Button* ButtonNamed(Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name)
            if (auto* b = root->GetComponent<engine::ui::Button>()) return b;
        for (size_t i = 0; i < root->childCount(); ++i)
            if (auto* b = ButtonNamed(root->child(i), name)) return b;
        return nullptr;
    }

    // Fills every square (red, blue, green-to-blue, red), then presses done and waits for the screen.
    void FinishPicture() {
        const auto squares = FourSquares();
        for (size_t i = 0; i < squares.size(); ++i) Fill(Centre(squares[i]), static_cast<int>(i % 3));
        Run(1);
        auto* done = finish().coloringControls.get();
        ASSERT_NE(done, nullptr);
        ASSERT_TRUE(done->activeInHierarchy());
        done->GetComponent<engine::ui::Button>()->Click();
    }

    static engine::PngImage ReadPng(const std::string& path) {
        auto bytes = engine::Files::ReadBytes(path);
        if (!bytes) return {};
        return engine::Png::Decode(*bytes);
    }
    // The pixel of an image of the whole picture (10 x 10 world units, centred) at a world point.
    static Color32 ImagePixel(const engine::PngImage& png, Vec2 world) {
        const int x = static_cast<int>((world.x + 5) / 10 * png.width);
        const int y = static_cast<int>((5 - world.y) / 10 * png.height);
        const size_t i = (static_cast<size_t>(y) * png.width + x) * 4;
        return {png.pixels[i], png.pixels[i + 1], png.pixels[i + 2], png.pixels[i + 3]};
    }
};

TEST_F(FinishScreenTest, DoneShowsTheScreenOverTheReplayAndBackWaitsForIt) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    FinishPicture();
    // The picture counts as finished and the share image is written at once.
    EXPECT_GE(scene().GetColoringProgress(), 90);
    Run(0.1);
    EXPECT_TRUE(scene().isReproduceColoring);
    EXPECT_TRUE(engine::Files::IsFile(game::utils::Pathes::GetPathToShareImage()));
    EXPECT_FALSE(finish().coloringControls->activeSelf());
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::FINISH_COUNTER_KEY, 0), 1);

    Run(1.2);
    ASSERT_TRUE(finish().node()->activeInHierarchy());
    ASSERT_TRUE(scene().isReproduceColoring);
    // While the replay runs the back key is swallowed and the back button does nothing.
    ASSERT_TRUE(game::common::NativeBackController::isFinishReplayRunning);
    EXPECT_TRUE(game::common::NativeBackController::isFinishReplayRunning());
    finish().OnBackToColoringButtonClick();
    EXPECT_TRUE(finish().isShown());

    int showed = 0;
    finish().onFinishScreenShowed.Add([&showed] { ++showed; });
    ASSERT_TRUE(headless().RunUntil([&] { return showed > 0; }, 15));
    EXPECT_FALSE(game::common::NativeBackController::isFinishReplayRunning());
    EXPECT_FLOAT_EQ(finish().bottomPanel->anchoredPosition().y, -FinishScreenManager::kPhoneBottomY);
    Run(0.5);
    EXPECT_FLOAT_EQ(finish().middlePanel->anchoredPosition().y, FinishScreenManager::kMiddlePanelEndY);

    // Back to colouring: the screen goes, the done button and the camera come back.
    finish().OnBackToColoringButtonClick();
    EXPECT_FALSE(finish().isShown());
    EXPECT_FALSE(finish().node()->activeSelf());
    EXPECT_TRUE(finish().coloringControls->activeSelf());
    EXPECT_TRUE(scene().touchCamera->enabled());

    // Finishing again shows it again and counts a second show.
    finish().coloringControls->GetComponent<engine::ui::Button>()->Click();
    Run(1.5);
    EXPECT_TRUE(finish().node()->activeInHierarchy());
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::FINISH_COUNTER_KEY, 0), 2);
}

// As a player: the replay is recorded into the share video, the short-video prompt comes once the
// panel is up, the share bubble hands the video to the share sheet, and going back closes the bubble.
TEST_F(FinishScreenTest, TheReplayIsRecordedOfferedAndShared) {
    engine::Services::UseDesktop(true);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto* tikTok = finish().tikTokDialog.get();
    ASSERT_NE(tikTok, nullptr);
    // This scene has no catalogue to store progress in: the prompt reads the scene's own.
    tikTok->currentProgress = [this] { return scene().GetColoringProgress(); };
    int showed = 0;
    finish().onFinishScreenShowed.Add([&showed] { ++showed; });
    FinishPicture();
    ASSERT_TRUE(headless().RunUntil([&] { return showed > 0; }, 15));

    const std::string path = game::utils::Pathes::GetPathToShareVideo();
    const auto video = VideoProbe::Of(path);
    ASSERT_TRUE(video.opened);
    EXPECT_EQ(video.videoStreams, 1);
    EXPECT_EQ(video.width, 720);
    EXPECT_EQ(video.height, 1280);
    EXPECT_GT(video.packets, 30) << "the whole replay is in it";

    // A first finish of a fully coloured picture invites to post the video.
    EXPECT_TRUE(tikTok->isActive);
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::TIKTOK_KEY, -1), 1);
    Run(1.5);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_tiktok_prompt.png");
    tikTok->OnLaterClick();
    Run(1);

    ButtonNamed(finish().node(), "Share")->Click();
    auto* bubble = finish().shareBubble.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isShown);
    Run(0.5);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_share_bubble.png");
    ButtonNamed(finish().node(), "ShareVideo")->Click();
    auto* sheet = dynamic_cast<engine::ScriptedShareSheet*>(&engine::Services::Share());
    ASSERT_NE(sheet, nullptr);
    ASSERT_FALSE(sheet->shares().empty());
    EXPECT_EQ(sheet->shares().back().files, std::vector<std::string>{path});

    finish().OnBackToColoringButtonClick();
    EXPECT_FALSE(bubble->isShown);
    EXPECT_FALSE(bubble->bubble->node()->activeSelf());
    engine::Services::Reset();
}

TEST_F(FinishScreenTest, TheFinishCounterStopsAtItsTop) {
    const int top = std::numeric_limits<int>::max();
    engine::Preferences::SetInt(game::utils::CommonStrings::FINISH_COUNTER_KEY, top);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    FinishPicture();
    Run(0.1);
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::FINISH_COUNTER_KEY, 0), top);
}

TEST_F(FinishScreenTest, PreviewAndShareImageShowTheColoursAndTheLineArt) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    FinishPicture();
    Run(0.2);
    auto squares = FourSquares();
    const Color32 red = Hex("#FF0000"), blue = Hex("#0000FF"), plate = Hex(kPlate);
    // A gap between the two top squares shows the plate: the line art.
    const Vec2 gap{0, Centre(squares[0]).y};
    struct Case {
        std::string path;
        int size;
    } cases[] = {{*game::utils::Pathes::GetPathToCurrentPreviewFreeMode(), 512},
                 {game::utils::Pathes::GetPathToShareImage(), 2048}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::PngImage png = ReadPng(c.path);
        ASSERT_TRUE(png.Ok()) << png.error;
        EXPECT_EQ(png.width, c.size);
        EXPECT_EQ(png.height, c.size);
        EXPECT_EQ(ImagePixel(png, Centre(squares[0])), red);
        EXPECT_EQ(ImagePixel(png, Centre(squares[1])), blue);
        EXPECT_EQ(ImagePixel(png, Centre(squares[3])), red);
        EXPECT_EQ(ImagePixel(png, gap), plate);
    }
}

TEST_F(FinishScreenTest, GallerySaveShowsItsResultAndLosesNothing) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    FinishPicture();
    Run(1.5);
    const std::string share = game::utils::Pathes::GetPathToShareImage();
    const auto shareBefore = engine::Files::ReadBytes(share);
    ASSERT_TRUE(shareBefore);
    const std::string good = headless().dataDir() + "/Pictures";
    // A file where the pictures folder should be: nothing can be written under it.
    const std::string blocked = headless().dataDir() + "/NotAFolder";
    ASSERT_TRUE(engine::Files::WriteText(blocked, "x"));
    struct Case {
        std::string folder;
        bool ok;
        const char* term;
    } cases[] = {{blocked, false, "Coloring/Notif/SaveFailed"}, {good, true, "Coloring/Notif/SaveSuccess"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        engine::ServicesSettings settings;
        settings.galleryFolder = c.folder;
        engine::Services::SetGallery(std::make_shared<engine::DesktopGallery>(settings));
        ButtonNamed(finish().node(), "SaveImage")->Click();
        Run(0.5);
        auto* toast = finish().finishImageNotification.get();
        EXPECT_EQ(toast->text->term(), c.term);
        EXPECT_GT(toast->canvasGroup->alpha, 0.0f);
        EXPECT_EQ(toast->iconFailed ? toast->iconFailed->activeSelf() : !c.ok, !c.ok);
        size_t saved = 0;
        if (engine::Files::IsFolder(c.folder))
            for (const auto& f : engine::Files::List(c.folder, true))
                if (f.size() > 4 && f.substr(f.size() - 4) == ".png") ++saved;
        EXPECT_EQ(saved, c.ok ? 1u : 0u);
        Run(3.5);
    }
    // The share image, the blocking file and the progress are as they were.
    EXPECT_EQ(engine::Files::ReadBytes(share), shareBefore);
    EXPECT_EQ(engine::Files::ReadText(blocked), "x");
    EXPECT_GE(mode().GetCurrentProgress(), 90);
}

TEST_F(FinishScreenTest, ANextPictureOpensOnceOnADoubleTap) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    std::vector<std::string> opened;
    game::utils::CommonUtils::coloringSceneLoader = [&opened](int id, const std::string& name) {
        opened.push_back(std::to_string(id) + "/" + name);
    };
    // Pictures on the device: nothing to download.
    for (const char* name : {"2_color", "3_color"})
        std::ofstream(contentDir_ + "/1/" + name + ".svg") << SquaresSvg(FourSquares());
    finish().node()->SetActive(true);
    finish().SetNextPics({{1, "2_color"}, {1, "3_color"}});
    Node* items = finish().freeModePanel->nextPicturesParent.get();
    ASSERT_EQ(items->childCount(), 2u);
    auto* second = items->child(1)->GetComponent<engine::ui::Button>();
    second->Click();
    second->Click();
    items->child(0)->GetComponent<engine::ui::Button>()->Click();
    // It opens once the finished picture's stroke files are cleaned up.
    Run(0.5);
    EXPECT_TRUE(scene().wasNonPreserveTexturesDeleted);
    EXPECT_EQ(opened, std::vector<std::string>{"1/3_color"});
}

}  // namespace
}  // namespace coloring_tests

namespace coloring_tests {
namespace {

// The toast's rules: a save toast always shows; a publish toast waits for the publish or
// "nothing to publish" toast on screen; StopShow lets the next one start at once.
TEST_F(FinishScreenTest, ToastsFollowTheirOrder) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto& toast = *finish().finishImageNotification.get();
    finish().node()->SetActive(true);
    struct Step {
        std::function<void(FinishImageNotification&)> show;
        const char* term;
    } steps[] = {
        {[](FinishImageNotification& t) { t.ShowNoPublish(); }, "Dialogs/Community/NoPost"},
        {[](FinishImageNotification& t) { t.ShowPublishNotif(true); }, "Dialogs/Community/NoPost"},
        {[](FinishImageNotification& t) { t.ShowSaveNotif(false); }, "Coloring/Notif/SaveFailed"},
        {[](FinishImageNotification& t) {
             t.StopShow();
             t.ShowPublishNotif(false);
         },
         "Coloring/Notif/UploadFailed"},
    };
    for (const Step& s : steps) {
        s.show(toast);
        EXPECT_EQ(toast.text->term(), s.term);
    }
    // Once the publish toast has faded out, the next one shows.
    Run(4.5);
    EXPECT_FALSE(toast.isShowing);
    EXPECT_FLOAT_EQ(toast.canvasGroup->alpha, 0.0f);
    toast.ShowPublishNotif(true);
    EXPECT_EQ(toast.text->term(), "Coloring/Notif/UploadSuccess");
}

}  // namespace
}  // namespace coloring_tests

namespace coloring_tests {
namespace {

// A share image that cannot be written is logged; the finish screen still shows, the preview and
// the progress are still saved.
TEST_F(FinishScreenTest, AnUnwritableShareImageDoesNotStopTheFinish) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    const std::string share = game::utils::Pathes::GetPathToShareImage();
    std::filesystem::create_directories(share + "/in-the-way");
    FinishPicture();
    Run(1.5);
    EXPECT_TRUE(headless().Logged("Share image not written"));
    EXPECT_TRUE(finish().node()->activeInHierarchy());
    EXPECT_TRUE(engine::Files::IsFolder(share));
    EXPECT_TRUE(engine::Files::IsFile(*game::utils::Pathes::GetPathToCurrentPreviewFreeMode()));
    EXPECT_TRUE(engine::Files::IsFile(*game::utils::Pathes::GetPathToDataFreeMode()));
}

}  // namespace
}  // namespace coloring_tests
