/*
 * Drives the app from a finished start-up through the menu, the exit dialog and the colouring
 * scene, against a local data host. The fixture's SetUp performs the whole launch, so a test body
 * begins with the splash gone and works on gm, the running game manager. The tests press back,
 * call CommonUtils::LoadColoringScene or tap the screen, then pump frames until a scene or dialog
 * reaches the awaited state.
 */
#include <string>

#include "StartupFixture.h"
#include "engine/input/Input.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/dialogs/ExitDialog.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/model/XmlItem.h"
#include "game/utils/CommonUtils.h"

using namespace startup_tests;
using game::utils::CommonUtils;

namespace {

class StartupRoad : public StartupFixture {
protected:
    void SetUp() override {
        // The catalogue and the host name have to be in place before Launch, whose start-up asks
        // for them. If the splash does not go, the fatal assertion makes gtest skip the test body.
        StartupFixture::SetUp();
        ServeCatalogue();
        UseHosts(host.HostName());
        Launch();
        ASSERT_TRUE(PumpToSplashGone());
    }
    std::string ColoringScene() const { return gm->config.scenesConfig.coloringScene; }
};

}  // namespace

TEST_F(StartupRoad, BackInTheMenuShowsTheExitDialogAndBackAgainClosesIt) {
    auto* exit = gm->uiManager->exitDialog.get();
    ASSERT_NE(exit, nullptr);
    PressBack();
    EXPECT_EQ(LoggedCount("[Native Back] Exit dialog requested."), 1u);
    EXPECT_TRUE(exit->node()->activeInHierarchy());
    EXPECT_EQ(gm->nativeBackController->GetLastObject(), game::common::UIObjectType::Dialog_Exit);
    PressBack();
    // Closing gets 0.2 s of frames before it is checked.
    PumpSeconds(0.2);
    EXPECT_FALSE(exit->node()->activeInHierarchy());
    EXPECT_TRUE(gm->nativeBackController->uiObjects.empty());
    // Still one: the second press closed the dialog instead of requesting it again.
    EXPECT_EQ(LoggedCount("[Native Back] Exit dialog requested."), 1u);
}

TEST_F(StartupRoad, OpeningAPictureStoresItInTheSessionAndLoadsTheColouringScene) {
    auto first = gm->itemsData->allItems.front();
    CommonUtils::LoadColoringScene(first->categoryId, first->itemName);
    EXPECT_EQ(GameSessionData::CollectionId, first->categoryId);
    EXPECT_EQ(GameSessionData::CollectionName, gm->itemsData->GetCollectionName(first->categoryId));
    ASSERT_TRUE(GameSessionData::Item);
    EXPECT_EQ(GameSessionData::Item->itemName, first->itemName);
    ASSERT_TRUE(Pump([&] { return headless().app().scenes().IsLoaded(ColoringScene()); }));
    // The menu scene is replaced, while the game manager lives on as the same object.
    EXPECT_FALSE(headless().app().scenes().IsLoaded("Menu"));
    EXPECT_EQ(GameManager::Instance.get(), gm);
}

TEST_F(StartupRoad, AnUnknownPictureStillOpensTheColouringScene) {
    CommonUtils::LoadColoringScene(12345, "no_such_picture");
    EXPECT_EQ(GameSessionData::CollectionId, 12345);
    ASSERT_TRUE(Pump([&] { return headless().app().scenes().IsLoaded(ColoringScene()); }));
}

// A tap on the menu's first picture opens it behind the overlay; back offers the exit dialog, whose
// confirmation returns to the menu.
TEST_F(StartupRoad, TheRoadRunsToAPictureAndBack) {
    // The first cell of the first page, once its preview is in.
    ASSERT_TRUE(Pump([&] { return PreviewUnder(FirstPicture()); }));
    engine::Input::FingerDown(0, FirstPicture());
    // A step between press and release keeps the two out of the same frame.
    Step();
    engine::Input::FingerUp(0, FirstPicture());
    ASSERT_TRUE(Pump([&] { return headless().app().scenes().IsLoaded(ColoringScene()); }));
    // The picture loads behind the overlay, which the scene then fades out.
    auto* overlay = gm->uiManager->sceneTransition->canvasGroup.get();
    EXPECT_FLOAT_EQ(overlay->alpha, 1);
    ASSERT_TRUE(Pump([&] { return overlay->alpha == 0 && !overlay->blocksRaycasts; }));
    PressBack();
    game::dialogs::ExitDialog* exit = nullptr;
    // The dialog is looked up on each pass because it may not exist right after the back press;
    // the pointer from the last pass is used below.
    ASSERT_TRUE(Pump([&] {
        exit = engine::FindObjectOfType<game::dialogs::ExitDialog>();
        return exit && exit->isActive;
    }));
    EXPECT_TRUE(exit->isColoringScene);
    // Asking does not leave yet: the scene stays loaded until Yes is clicked.
    EXPECT_TRUE(headless().app().scenes().IsLoaded(ColoringScene()));
    exit->OnYesClick();
    ASSERT_TRUE(Pump([&] { return headless().app().scenes().IsLoaded("Menu"); }));
    EXPECT_TRUE(Logged("SVG picture loaded successfully."));
    EXPECT_TRUE(Logged("[Coloring] Coloring scene ready."));
}
