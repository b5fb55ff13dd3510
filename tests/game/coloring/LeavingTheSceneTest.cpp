// Leaving the colouring scene through its back button: the save reaches the disk before the menu
// loads (a stroke still being finished included), the clean-up keeps exactly the files the model
// names, a second press does nothing, and the scene leaves no hook behind.
#include <fstream>
#include <sstream>

#include "ColoringSceneFixture.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "game/coloring/BackButton.h"
#include "game/coloring/Tutorial.h"
#include "game/common/NativeBackController.h"
#include "game/core/GameSessionData.h"
#include "game/utils/Pathes.h"

using namespace coloring_tests;
using game::utils::Pathes;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LeavingTheSceneTest : public ColoringSceneTest {
protected:
    // The menu's builder notes what the disk held when the menu was built.
    void WatchMenu() {
        headless().app().scenes().RegisterBuilder("Menu", [this](engine::Scene&) {
            ++menuLoads;
            auto progress = Pathes::GetPathToDataFreeMode();
            progressAtMenu = progress ? ReadAll(*progress) : std::string();
            keptAtMenu = engine::Files::Exists(strokeFile);
            staleAtMenu = engine::Files::Exists(staleFile);
        });
    }
    void WriteStroke(const std::string& path) {
        std::vector<uint8_t> px(16, 200);
        ASSERT_TRUE(engine::Files::WriteBytes(path, engine::Png::Encode(2, 2, 4, px)));
    }
    bool MenuLoaded(double seconds) {
        return headless().RunUntil([this] { return menuLoads > 0; }, seconds);
    }

    int menuLoads = 0;
    std::string progressAtMenu, strokeFile, staleFile;
    bool keptAtMenu = false, staleAtMenu = true;
};

TEST_F(LeavingTheSceneTest, AStrokeStillBeingWrittenIsSavedAndKeptBeforeTheMenuLoads) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    WatchMenu();
    strokeFile = *Pathes::GetPathToPaintTexture("1_color", 1, "stroke1");
    staleFile = *Pathes::GetPathToPaintTexture("1_color", 2, "undone");
    WriteStroke(staleFile);
    Fill(Centre(squares[0]), 0);

    // The painting engine is still finishing a stroke on layer 1: its file and its record come
    // a few frames after the press.
    int busyFrames = 20;
    scene().paintingBusy = [&] {
        if (busyFrames > 0 && --busyFrames == 0) {
            WriteStroke(strokeFile);
            mode().AddPaintToPreservationData(1, "stroke1");
        }
        return busyFrames > 0;
    };
    scene().backButton->OnBackButtonClick();
    ASSERT_TRUE(MenuLoaded(5));
    EXPECT_NE(progressAtMenu.find("\"layerId\":0"), std::string::npos) << progressAtMenu;
    EXPECT_NE(progressAtMenu.find("stroke1"), std::string::npos) << progressAtMenu;
    EXPECT_TRUE(keptAtMenu);
    EXPECT_FALSE(staleAtMenu);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(LeavingTheSceneTest, TheMenuWaitsForTheCleanUpAndASecondPressDoesNothing) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    staleFile = *Pathes::GetPathToPaintTexture("1_color", 0, "old");
    WriteStroke(staleFile);
    // The clean-up runs on workers; its flag must be up before the menu is built.
    bool flagAtMenu = false;
    headless().app().scenes().RegisterBuilder("Menu", [&](engine::Scene&) {
        ++menuLoads;
        flagAtMenu = GeneralColoringManager::Instance && scene().wasNonPreserveTexturesDeleted;
        staleAtMenu = engine::Files::Exists(staleFile);
    });
    Fill(Centre(squares[1]), 1);
    auto& back = *scene().backButton.get();
    back.OnBackButtonClick();
    EXPECT_TRUE(back.isLeaving());
    back.OnBackButtonClick();
    ASSERT_TRUE(MenuLoaded(5));
    Run(0.5);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_TRUE(flagAtMenu);
    EXPECT_FALSE(staleAtMenu);
    EXPECT_TRUE(headless().Logged("Batch PNG cleanup complete. Deleted = 1"));
}

TEST_F(LeavingTheSceneTest, LeavingBeforeThePictureIsReadyKeepsItsProgressAndStrokes) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[0]), 0);
    headless().app().SetPaused(true);
    headless().app().SetPaused(false);
    headless().app().scenes().LoadScene("Menu");
    Run(0.1);
    strokeFile = *Pathes::GetPathToPaintTexture("1_color", 3, "kept");
    WriteStroke(strokeFile);
    const std::string saved = ReadAll(*Pathes::GetPathToDataFreeMode());

    WatchMenu();
    headless().app().scenes().LoadScene("ColoringScene");
    scene().backButton->OnBackButtonClick();
    ASSERT_TRUE(MenuLoaded(5));
    Run(1);
    EXPECT_TRUE(keptAtMenu);
    EXPECT_TRUE(engine::Files::Exists(strokeFile));
    EXPECT_EQ(progressAtMenu, saved);
}

TEST_F(LeavingTheSceneTest, EveryHookTheSceneSetIsEmptyOnceItIsGone) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    using game::common::NativeBackController;
    using game::dialogs::DialogHooks;
    using game::dialogs::ExitDialog;
    EXPECT_TRUE(DialogHooks::stopColoring && DialogHooks::continueColoring);
    EXPECT_TRUE(ExitDialog::runSceneBackButton && NativeBackController::isFinishReplayRunning);
    scene().tutorial->Show();
    EXPECT_TRUE(game::core::GameSessionData::isTutorialActive);

    // The exit dialog's "Yes" leaves through the back button.
    ASSERT_TRUE(ExitDialog::runSceneBackButton());
    ASSERT_TRUE(headless().RunUntil([] { return !GeneralColoringManager::Instance; }, 5));
    Run(0.1);
    EXPECT_FALSE(DialogHooks::stopColoring);
    EXPECT_FALSE(DialogHooks::continueColoring);
    EXPECT_FALSE(ExitDialog::runSceneBackButton);
    EXPECT_FALSE(NativeBackController::isFinishReplayRunning);
    EXPECT_FALSE(game::core::GameSessionData::isTutorialActive);
}

}  // namespace
