// The menu as a player meets it: pages per category, swipes between them, scrolling a grid,
// opening pictures from it and coming back to their previews and progress.
#include <algorithm>

#include "FakeAds.h"
#include "MenuFixture.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/dialogs/ExitDialog.h"
#include "game/dialogs/FeedbackDialog.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/menu/MenuDialogsManager.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/model/Categories.h"
#include "game/model/SavedData.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/utils/CommonStrings.h"

using namespace menu_tests;

namespace {

// Fixture for tests that drive the real menu through simulated taps, drags and keys, then check
// the outcome in three places: the live cells and pages, the saved data and the log. Its helpers
// carry the steps that several tests share. The scene helpers wait on a condition before going on,
// because scene changes take many frames. Cell pointers are fetched again after a scroll or a
// scene change instead of being kept.
class MenuRoad : public MenuFixture {
protected:
    // Counts the records instead of looking for one, so a picture unlocked twice gives 2 and fails
    // the checks for exactly 1.
    int UnlockRecords(const std::string& name) {
        const auto& v = gm->itemsData->GetSavedData().unlockedItems;
        return int(std::count_if(v.begin(), v.end(), [&](const auto& u) { return u.itemName == name; }));
    }
    // Gives the position in the page's item list, or -1 when the name is absent. Check for -1
    // before casting to size_t, where it would become a huge index.
    int IndexOf(int page, const std::string& name) {
        const auto& items = Grid(page)->items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].picName == name) return int(i);
        return -1;
    }
    FakeAds* UseFakeAds() { return FakeAds::Use(gm); }
    game::dialogs::ExitDialog* Exit() {
        return static_cast<game::dialogs::ExitDialog*>(gm->uiManager->exitDialog.get());
    }
    // Leaves the coloring scene through its exit dialog and returns once the menu can be used
    // again. It returns void because the ASSERT macros need that.
    void BackToMenu() {
        // The back key does nothing while the overlay of the scene change is still up.
        ASSERT_TRUE(Pump([&] { return !gm->uiManager->isSceneTransitionActive(); }));
        // Press and release get a step each, so the game sees the key held for a frame before it
        // goes up.
        engine::Input::KeyDown(engine::Key::Back);
        Step();
        engine::Input::KeyUp(engine::Key::Back);
        Step();
        ASSERT_TRUE(Pump([&] { return Exit()->node()->activeInHierarchy(); }));
        Exit()->OnYesClick();
        // The order of the conditions matters: the pager is looked up only once the menu is the
        // current scene, and is tested for null before its pages are asked for.
        ASSERT_TRUE(Pump([&] { return InScene("Menu") && Pager() && Pager()->pagesInserted(); }));
        PumpSeconds(1);
    }
    // The cell of item index, scrolled into the middle of the view.
    ImageCellVH* Shown(int page, int index) {
        // Scrolling comes first because the cell is looked up after it, and the short pump lets
        // the grid settle on the new position. A missing cell is reported and returned as null, so
        // the caller still has to check it.
        Grid(page)->grid->ScrollTo(index, 0, 0.5f);
        PumpSeconds(0.2);
        ImageCellVH* c = Cell(page, index);
        EXPECT_TRUE(c) << "item " << index;
        return c;
    }
    std::string Coloring() const { return gm->config.scenesConfig.coloringScene; }
};

}  // namespace

TEST_F(MenuRoad, PagesFollowTheCategoryListAndTheFirstPassBuildsThemOnce) {
    OpenMenu();
    auto* pager = Pager();
    const auto& categories = gm->itemsData->categories;
    ASSERT_EQ(pager->Data.size(), categories.size());
    for (size_t i = 0; i < categories.size(); ++i) {
        // A page's tab id is its index in the category list, so reordering the categories
        // renumbers the tabs.
        EXPECT_EQ(pager->Data[i].categoryData.tabId, int(i));
        EXPECT_EQ(pager->Data[i].title, categories[i].categoryTitle);
    }
    EXPECT_EQ(pager->Data[1].title, "my");
    EXPECT_EQ(PageView(0)->title->text(), "All");
    // A second first-pass event (the updater restarted) changes nothing.
    gm->remoteDataUpdater->onFirstDataRecycled.Invoke();
    PumpSeconds(0.2);
    EXPECT_EQ(InMenu<game::menu::CategoriesManager>()->loadCount(), 1);
    EXPECT_EQ(pager->Data.size(), categories.size());
    // The count is written out in the log text, so adding or removing a category means changing
    // this line too. Exactly one match also shows that the second event did not build the pages
    // again.
    EXPECT_EQ(LoggedCount("[Categories] 9 pages."), 1u);
}

TEST_F(MenuRoad, SwipesTurnPagesAndDragsScrollTheGrid) {
    OpenMenu();
    auto* pager = Pager();
    EXPECT_EQ(pager->CurrentPage(), 0);
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // A drag to the left across 70% of the width turns one page forward. On a screen 1000 wide it
    // runs from x 800 to x 100 at a constant height, so it has no vertical part that could scroll
    // the grid.
    Drag({w * 0.8f, h * 0.6f}, {w * 0.1f, h * 0.6f});
    PumpSeconds(0.6);
    EXPECT_EQ(pager->CurrentPage(), 1);
    // The my-gallery page is empty: its marker shows and a drag on it still pages.
    EXPECT_TRUE(Grid(1)->noPicturesMyArt->activeSelf());
    Drag({w * 0.2f, h * 0.6f}, {w * 0.9f, h * 0.6f});
    PumpSeconds(0.6);
    EXPECT_EQ(pager->CurrentPage(), 0);
    auto* grid = Grid(0)->grid.get();
    EXPECT_FLOAT_EQ(grid->normalizedPosition(), 0) << "a page opens at its top";
    // Screen y grows downwards here, so going from 0.8 to 0.3 of the height is a finger moving up,
    // which moves the grid away from its top.
    Drag({w * 0.5f, h * 0.8f}, {w * 0.5f, h * 0.3f});
    PumpSeconds(0.3);
    EXPECT_GT(grid->normalizedPosition(), 0);
}

// The road of a new player: open a picture, colour, come back: the cell shows its preview and
// progress, and the picture's page is where it was.
TEST_F(MenuRoad, AColouredPictureComesBackWithItsPreviewAndProgress) {
    OpenMenu();
    ImageCellVH* cell = Cell(0, 0);
    ASSERT_TRUE(cell);
    // Copied by value, since it is compared again after the menu has been left and reopened.
    const std::string name = cell->myModel.picName;
    EXPECT_FALSE(cell->progressBadge->activeSelf());
    TapCell(cell);
    TapAt(ScreenCentre(cell));  // a second tap while it opens does nothing
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()); }));
    EXPECT_EQ(LoggedCount("OnPreviewClick: all - " + name), 1u);
    EXPECT_EQ(UnlockRecords(name), 1);
    PumpSeconds(2);
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // Three heights are tapped, and later only a progress above zero is required, so the test does
    // not depend on how much each tap colours.
    for (float y : {0.3f, 0.4f, 0.5f}) TapAt({w * 0.5f, h * y});
    PumpSeconds(1);
    BackToMenu();
    // The menu scene has been loaded anew, so the earlier pointer must not be used and the cell is
    // looked up again.
    cell = Cell(0, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->myModel.picName, name);
    EXPECT_GT(cell->myModel.shownProgress(), 0);
    EXPECT_TRUE(cell->progressBadge->activeSelf());
    auto* preview = cell->preview.get();
    // The preview may arrive some frames after the cell, so wait for it before comparing it with
    // the texture on display.
    ASSERT_TRUE(Pump([&] { return preview->texture() != nullptr; }));
    EXPECT_EQ(preview->rawImage->texture(), preview->texture());
    EXPECT_EQ(LoggedCount("[Local Images] Preview not loaded"), 0u);
    // Opening it again records no second unlock.
    TapCell(cell);
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()); }));
    EXPECT_EQ(UnlockRecords(name), 1);
}

TEST_F(MenuRoad, TapsUnderTheExitDialogOpenNothing) {
    OpenMenu();
    // Both points are taken while the menu is uncovered and are then reused as plain coordinates
    // under the dialog.
    const engine::Vec2 first = ScreenCentre(Cell(0, 0)), third = ScreenCentre(Cell(0, 2));
    // Without this wait the test could pass for the wrong reason: a tap where no preview lies yet
    // would open nothing anyway.
    ASSERT_TRUE(Pump([&] { return PreviewUnder(first) && PreviewUnder(third); }));
    engine::Input::KeyDown(engine::Key::Back);
    Step();
    engine::Input::KeyUp(engine::Key::Back);
    PumpSeconds(0.5);
    ASSERT_TRUE(Exit()->node()->activeInHierarchy());
    TapAt(first);
    Exit()->CloseDialog();
    // Sent with no pump after CloseDialog, so this tap lands while the dialog is still closing.
    TapAt(third);
    // Gives a wrongly accepted tap time to log its click and change the scene before the checks.
    PumpSeconds(1);
    EXPECT_FALSE(Logged("OnPreviewClick")) << "not even the tap that closes the dialog's backdrop";
    EXPECT_FALSE(InScene(Coloring()));
}

TEST_F(MenuRoad, AnAdLockedPictureOpensOnlyAfterItsVideoCompletes) {
    OpenMenu();
    auto* ads = UseFakeAds();
    const int index = IndexOf(0, "3_color");
    ASSERT_GE(index, 0);
    // The test relies on the game data listing this picture as ad-locked; if that changes, choose
    // another one.
    ASSERT_EQ(Grid(0)->items()[size_t(index)].picType, game::model::ItemType::Ads);
    ASSERT_TRUE(Shown(0, index));
    EXPECT_TRUE(Cell(0, index)->adIcon->activeSelf());

    int shows = 0;
    // Both failing outcomes run first, on the same locked picture. The counter goes 0, 1, 2, and
    // each pass waits for one more video than before, so the completed video afterwards is the
    // third.
    for (auto outcome : {FakeAds::Outcome::Closed, FakeAds::Outcome::NotLoaded}) {
        ads->outcome = outcome;
        TapCell(Shown(0, index));
        ASSERT_TRUE(Pump([&] { return ads->rewardedShown == shows + 1; }));
        ++shows;
        PumpSeconds(0.5);
        EXPECT_FALSE(InScene(Coloring()));
        EXPECT_EQ(UnlockRecords("3_color"), 0) << "stays locked";
        auto* shown = outcome == FakeAds::Outcome::Closed ? gm->uiManager->rewardedClosedDialog.get()
                                                          : gm->uiManager->rewardedNotLoadedDialog.get();
        ASSERT_TRUE(shown->node()->activeInHierarchy());
        // Closed at once, so that it does not cover the cell when the next pass taps it.
        shown->CloseDialogInstantly();
        PumpSeconds(0.5);
    }
    ads->outcome = FakeAds::Outcome::Complete;
    TapCell(Shown(0, index));
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()); }));
    EXPECT_EQ(ads->rewardedShown, 3);
    EXPECT_EQ(UnlockRecords("3_color"), 1);
    BackToMenu();
    // The index is searched for again, as the item list belongs to the newly loaded menu.
    const auto& cellModel = Grid(0)->items()[size_t(IndexOf(0, "3_color"))];
    EXPECT_EQ(cellModel.picType, game::model::ItemType::Free) << "unlocked pictures open without a video";
}

// The feedback prompt waits for two started pictures, then opens after its countdown of menu time.
TEST_F(MenuRoad, TheFeedbackPromptOpensOnceTwoPicturesAreStarted) {
    OpenMenu();
    auto* holder = game::menu::MenuDialogsManager::Instance.get();
    ASSERT_NE(holder, nullptr);
    auto* feedback = holder->feedbackDialog.get();
    ASSERT_NE(feedback, nullptr);
    // Waits past the full countdown, so a closed prompt here is due to the missing pictures and
    // not to the time.
    PumpSeconds(holder->timeToShowFeedbackDialog + 1);
    EXPECT_FALSE(feedback->isActive) << "no picture started yet";

    // Works on a copy, which takes effect only when it is handed back through SetSavedData.
    game::model::SavedData saved = gm->itemsData->GetSavedData();
    saved.coloredItems.emplace_back(1, "first");
    saved.coloredItems.emplace_back(1, "second");
    gm->itemsData->SetSavedData(saved);
    holder->EnableFeedbackTimerIfCan();
    // Checks both sides of the deadline. With a countdown of 10 seconds the prompt must be closed
    // at 9 and open at 12.
    PumpSeconds(holder->timeToShowFeedbackDialog - 1);
    EXPECT_FALSE(feedback->isActive);
    PumpSeconds(3);
    ASSERT_TRUE(feedback->isActive);
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY, 0), 2);
}

// The header's arrows turn the pages one by one, like a swipe.
TEST_F(MenuRoad, TheHeaderArrowsTurnThePages) {
    OpenMenu();
    auto* pager = Pager();
    ASSERT_EQ(pager->CurrentPage(), 0);
    engine::Node* header = nullptr;
    // The first root that contains a header wins; the null test keeps later roots from overwriting
    // it.
    for (auto* root : headless().app().scenes().GetScene("Menu")->Roots())
        if (!header) header = root->Find("Header");
    ASSERT_TRUE(header);
    auto centre = [&](const char* name) {
        auto* rt = header->Find(name)->GetComponent<engine::ui::RectTransform>();
        engine::Rect r = rt->UiRect();
        // UiRect measures y upwards from the bottom while taps measure it downwards from the top,
        // hence the flip. On a screen 1000 high, a button with y 900 and height 60 has its centre
        // at 930, so the tap goes to 70.
        return engine::Vec2{r.x + r.width / 2, float(engine::Screen::Height()) - (r.y + r.height / 2)};
    };
    TapAt(centre("Next"));
    PumpSeconds(0.8);
    EXPECT_EQ(pager->CurrentPage(), 1);
    TapAt(centre("Previous"));
    PumpSeconds(0.8);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

// Without a community listing the community page says so and offers a retry button below the words,
// not over them.
TEST_F(MenuRoad, TheCommunityRetryButtonStaysClearOfItsMessage) {
    OpenMenu();
    auto* pager = Pager();
    int page = -1;
    // Finds the page by its flag, so the test survives a reordering of the categories. The -1
    // remains if there is no such page and fails the next check.
    for (size_t i = 0; i < pager->Data.size(); ++i)
        if (pager->Data[i].categoryData.isCommunity) page = int(i);
    ASSERT_GE(page, 0);
    pager->list->SmoothScrollTo(page, 0.1f);
    PumpSeconds(0.5);
    auto* view = PageView(page);
    ASSERT_TRUE(view && view->downloadButton.get());
    auto* button = view->downloadButton->node();
    // Both must be visible before their rectangles are read, since the comparison is about what
    // shows together.
    ASSERT_TRUE(Pump([&] { return button->activeInHierarchy() && Grid(page)->noPicturesIcon->activeInHierarchy(); }));
    engine::Rect b = button->GetComponent<engine::ui::RectTransform>()->UiRect();
    engine::Rect m = Grid(page)->noPicturesIcon->GetComponent<engine::ui::RectTransform>()->UiRect();
    // With y pointing up, a button at y 100 and 50 high ends at 150, so the message may start at
    // 150 or higher. Touching edges pass.
    EXPECT_LE(b.y + b.height, m.y) << "the button's top must be under the message's bottom";
    EXPECT_GE(b.y, view->node()->GetComponent<engine::ui::RectTransform>()->UiRect().y) << "on the page";
}
