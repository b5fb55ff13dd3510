// The next pictures of the finish screen on the real game: they open through the same road as the
// menu's cells (download, interstitial or rewarded video), after the finished picture's stroke
// clean-up, and each opening happens once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/coloring/FinishScreenBottomPanel.h"
#include "game/coloring/FinishScreenItemManager.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogManager.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/model/SavedData.h"
#include "game/utils/CommonUtils.h"
#include "tests/game/menu/FakeAds.h"
#include "tests/game/menu/MenuFixture.h"

namespace menu_tests {
namespace {

using game::coloring::FinishScreenItemManager;
using game::coloring::GeneralColoringManager;
using game::utils::CommonUtils;

class NextPicturesRoad : public MenuFixture {
protected:
    void TearDown() override {
        MenuFixture::TearDown();
        CommonUtils::coloringSceneLoader = nullptr;
    }

    // Counts the scene loads, and whether the clean-up of the picture left was over at each.
    void RecordLoads() {
        auto real = CommonUtils::coloringSceneLoader;
        ASSERT_TRUE(real);
        CommonUtils::coloringSceneLoader = [this, real](int id, const std::string& name) {
            loads.push_back(std::to_string(id) + "/" + name);
            auto* m = GeneralColoringManager::Instance.get();
            cleanedAtLoad.push_back(m && m->wasNonPreserveTexturesDeleted);
            real(id, name);
        };
    }
    // Waits for the colouring scene started on the picture and its transition gone.
    bool StartedOn(const std::string& name) {
        return Pump([&] {
            auto* m = GeneralColoringManager::Instance.get();
            auto* ui = gm->uiManager.get();
            return m && m->isStarted() && !m->pendingDestroy() && game::core::GameSessionData::Item &&
                   game::core::GameSessionData::Item->itemName == name && !ui->isSceneTransitionActive();
        });
    }
    // The finish screen of the open picture offering the pictures given, in that order.
    std::vector<FinishScreenItemManager*> Offer(const std::vector<game::model::ItemToSave>& pictures) {
        auto* finish = GeneralColoringManager::Instance->finishScreenManager.get();
        finish->node()->SetActive(true);
        finish->SetNextPics(pictures);
        std::vector<FinishScreenItemManager*> items;
        engine::Node* parent = finish->freeModePanel->nextPicturesParent.get();
        for (size_t i = 0; i < parent->childCount(); ++i)
            items.push_back(parent->child(i)->GetComponent<FinishScreenItemManager>());
        return items;
    }
    static void Tap(FinishScreenItemManager* item) {
        item->node()->GetComponent<engine::ui::Button>()->Click();
    }
    int UnlockRecords(const std::string& name) {
        const auto& v = gm->itemsData->GetSavedData().unlockedItems;
        return int(std::count_if(v.begin(), v.end(), [&](const auto& u) { return u.itemName == name; }));
    }

    std::vector<std::string> loads;
    std::vector<bool> cleanedAtLoad;
};

TEST_F(NextPicturesRoad, AFreePictureOpensOnceAndALockedOneOnlyAfterItsVideo) {
    OpenMenu();
    auto* ads = FakeAds::Use(gm);
    RecordLoads();
    TapCell(Cell(0, 0));
    ASSERT_TRUE(StartedOn("1_color"));
    loads.clear();
    cleanedAtLoad.clear();

    auto items = Offer({{1, "2_color"}, {1, "3_color"}});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->adIcon->activeSelf());
    EXPECT_TRUE(items[1]->adIcon->activeSelf());

    // A video closed early or not loaded leaves the picture locked, with its retry dialog up.
    struct Failure {
        FakeAds::Outcome outcome;
        game::dialogs::DialogManager* dialog;
    } failures[] = {{FakeAds::Outcome::Closed, gm->uiManager->rewardedClosedDialog.get()},
                    {FakeAds::Outcome::NotLoaded, gm->uiManager->rewardedNotLoadedDialog.get()}};
    int shows = 0;
    for (const Failure& f : failures) {
        SCOPED_TRACE(static_cast<int>(f.outcome));
        ads->outcome = f.outcome;
        Tap(items[1]);
        ASSERT_TRUE(Pump([&] { return ads->rewardedShown == shows + 1; }));
        ++shows;
        PumpSeconds(0.5);
        EXPECT_TRUE(loads.empty());
        EXPECT_EQ(UnlockRecords("3_color"), 0);
        EXPECT_TRUE(items[1]->isAdLocked());
        ASSERT_TRUE(f.dialog->node()->activeInHierarchy());
        f.dialog->CloseDialogInstantly();
        PumpSeconds(0.5);
    }

    // A completed video unlocks it and opens it once, after the clean-up; a double tap changes nothing.
    ads->outcome = FakeAds::Outcome::Complete;
    Tap(items[1]);
    Tap(items[1]);
    Tap(items[0]);
    ASSERT_TRUE(StartedOn("3_color"));
    EXPECT_EQ(ads->rewardedShown, shows + 1);
    EXPECT_EQ(loads, std::vector<std::string>{"1/3_color"});
    EXPECT_EQ(cleanedAtLoad, std::vector<bool>{true});
    EXPECT_EQ(UnlockRecords("3_color"), 1);

    // From the new picture's finish screen a free picture opens without a video, once.
    items = Offer({{1, "2_color"}, {1, "3_color"}});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[1]->adIcon->activeSelf()) << "unlocked now";
    Tap(items[0]);
    Tap(items[0]);
    ASSERT_TRUE(StartedOn("2_color"));
    EXPECT_EQ(ads->rewardedShown, shows + 1);
    EXPECT_EQ(loads, (std::vector<std::string>{"1/3_color", "1/2_color"}));
    EXPECT_EQ(cleanedAtLoad, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace menu_tests
