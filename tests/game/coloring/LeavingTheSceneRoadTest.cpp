// Leaving a picture in the whole game: the exit dialog's "Yes" and the scene's back button go back
// to the menu behind the overlay; a back press during that transition opens nothing over the menu;
// the picture reopens as it was left.
#include "engine/input/Input.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/BackButton.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/dialogs/ExitDialog.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/startup/StartupFixture.h"
#include "game/utils/CommonUtils.h"

using namespace startup_tests;
using game::coloring::GeneralColoringManager;

namespace {

class LeavingTheSceneRoad : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ServeCatalogue();
        UseHosts(host.HostName());
        Launch();
        ASSERT_TRUE(PumpToSplashGone());
    }
    bool OpenFirstPicture() {
        auto first = gm->itemsData->allItems.front();
        game::utils::CommonUtils::LoadColoringScene(first->categoryId, first->itemName);
        return Pump([] {
            auto* m = GeneralColoringManager::Instance.get();
            return m && m->isStarted();
        }) && Pump([this] { return !Overlay()->blocksRaycasts; });
    }
    engine::ui::CanvasGroup* Overlay() const { return gm->uiManager->sceneTransition->canvasGroup.get(); }
    bool InMenu() { return headless().app().scenes().IsLoaded("Menu") && !GeneralColoringManager::Instance; }
    game::dialogs::ExitDialog* Exit() const {
        return dynamic_cast<game::dialogs::ExitDialog*>(gm->uiManager->exitDialog.get());
    }
    // A tap inside the first region's first triangle; the taps recorded after it.
    size_t FillSomething() {
        auto& m = *GeneralColoringManager::Instance.get();
        const auto& shape = m.Picture()->layers.front().shapes.front();
        engine::Vec2 c;
        for (int i = 0; i < 3; ++i) c = c + shape.vertices[shape.triangles[i]] * (1.0f / 3);
        m.OnTap(c, m.tapPickOffset);
        return m.coloringFreeMode->Data->PreservationData->taps.size();
    }
};

}  // namespace

TEST_F(LeavingTheSceneRoad, BackDuringTheLeavingTransitionOpensNothingOverTheMenu) {
    ASSERT_TRUE(OpenFirstPicture());
    const size_t taps = FillSomething();
    ASSERT_GE(taps, 1u);
    PressBack();
    ASSERT_TRUE(Exit() && Exit()->isActive);
    Exit()->OnYesClick();
    // The overlay is fading in; a press now must not ask for the exit dialog.
    const size_t asked = LoggedCount("[Native Back] Exit dialog requested.");
    PumpSeconds(0.1);
    PressBack();
    PressBack();
    ASSERT_TRUE(Pump([this] { return InMenu(); }));
    PumpSeconds(1.5);
    EXPECT_EQ(LoggedCount("[Native Back] Exit dialog requested."), asked + 2) << "both presses reached the controller";
    EXPECT_FALSE(Exit()->isActive) << "no exit dialog over the menu";
    EXPECT_FALSE(Overlay()->blocksRaycasts);

    // Reopened, the picture is as it was left.
    ASSERT_TRUE(OpenFirstPicture());
    EXPECT_EQ(GeneralColoringManager::Instance->coloringFreeMode->Data->PreservationData->taps.size(), taps);
}

TEST_F(LeavingTheSceneRoad, TheScenesBackButtonGoesToTheMenuOnceWhateverThePresses) {
    ASSERT_TRUE(OpenFirstPicture());
    auto* back = GeneralColoringManager::Instance->backButton.get();
    ASSERT_NE(back, nullptr);
    back->OnBackButtonClick();
    back->OnBackButtonClick();
    ASSERT_TRUE(Pump([this] { return InMenu(); }));
    EXPECT_EQ(LoggedCount("[Back Button] Loading Menu."), 1u);
}
