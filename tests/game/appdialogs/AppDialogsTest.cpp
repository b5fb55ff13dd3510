/*
 * Exercises the app-wide dialogs, and those built on demand, through their buttons, the back key
 * and scripted ad outcomes. Each test opens a dialog, acts on it, steps frames and then reads
 * visibility, counters and stored values. Rewarded flows pass through an overlay that delays the
 * ad request, so their waits are longer than those of a plain close. Dialogs, ads and counters are
 * shared within a test, which is why the table loops reset them or compare differences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppDialogsFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/common/GlobalEvents.h"
#include "game/dialogs/DownloadingBundleDialog.h"
#include "game/dialogs/ExitDialog.h"
#include "game/dialogs/MorePublicationsPopup.h"
#include "game/dialogs/RestartDialog.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"
#include "game/dialogs/SaveProgressDialog.h"
#include "game/dialogs/SystemSettingsDialog.h"
#include "game/model/Item.h"
#include "game/utils/Pathes.h"

using game::common::UIObjectType;
using game::core::RewardedAdType;
using game::dialogs::DialogManager;
using game::scenes::AppDialogs;

namespace {
class AppDialogsTest : public AppDialogsFixture {};

// The publication allowance in the preferences store.
int Publications() {
    // An unset key counts as 2, so tests compare differences and not totals.
    return engine::Preferences::GetInt("PublishesCountKey", 2);
}

// Fires the button's own click event, so listeners run as they do for a tap. The path is relative
// to the given node.
void Click(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    // A failed assertion here leaves just this helper. The calling test carries on, with the
    // missing path in its message.
    ASSERT_NE(n, nullptr) << path;
    n->GetComponent<engine::ui::Button>()->onClick.Invoke();
}
}  // namespace

TEST_F(AppDialogsTest, AppWideDialogsAreHeldByTheUiOwnerAndStartHidden) {
    EXPECT_EQ(ui->downloadDialog.get(), dialogs.download);
    EXPECT_EQ(ui->rewardedNotLoadedDialog.get(), dialogs.rewardedNotLoaded);
    EXPECT_EQ(ui->rewardedClosedDialog.get(), dialogs.rewardedClosed);
    EXPECT_EQ(ui->exitDialog.get(), dialogs.exit);
    // A list of base pointers lets one check cover four different dialog types.
    for (DialogManager* d : std::vector<DialogManager*>{dialogs.download, dialogs.rewardedNotLoaded,
                                                        dialogs.rewardedClosed, dialogs.exit})
        EXPECT_FALSE(Shown(d));
    // Hidden dialogs must not sit on the back-key stack, or the first press would go to one that
    // nobody sees.
    EXPECT_TRUE(back->uiObjects.empty());
}

TEST_F(AppDialogsTest, BackClosesTheTopDialogOrAsksToLeave) {
    struct Case {
        DialogManager* dialog;
        UIObjectType type;
    };
    // These three are not among the app-wide dialogs, so the test builds them itself to cover
    // their back-key types too.
    auto* restart = AppDialogs::BuildRestartDialog(root);
    auto* settings = AppDialogs::BuildSystemSettingsDialog(root);
    auto* more = AppDialogs::BuildMorePublicationsPopup(root, ui, ads);
    game.RunFrames(1);
    const Case cases[] = {
        {dialogs.download, UIObjectType::Dialog_DownloadPicture},
        {dialogs.rewardedNotLoaded, UIObjectType::Dialog_RvNotLoaded},
        {dialogs.rewardedClosed, UIObjectType::Dialog_RvClosed},
        {restart, UIObjectType::Dialog_Restart},
        {settings, UIObjectType::Dialog_SystemSettings},
        {more, UIObjectType::Dialog_MorePublications},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->node()->name());
        c.dialog->ShowDialog();
        game.RunFrames(1);
        EXPECT_TRUE(Shown(c.dialog));
        EXPECT_EQ(game::core::GameSessionData::activeDialog.get(), c.dialog->node());
        // Stops the test if the dialog is not on top, since the press below would then act on
        // something else.
        ASSERT_EQ(back->GetLastObject(), c.type);
        Back();
        // Six frames are enough for a dialog to finish closing.
        Seconds(0.1);
        EXPECT_FALSE(Shown(c.dialog));
        EXPECT_FALSE(c.dialog->isActive);
        // The stack is empty again after each round, so the next dialog starts from the same
        // state.
        EXPECT_TRUE(back->uiObjects.empty());
        // One press does one thing: it closes the dialog and does not go on to ask about leaving.
        EXPECT_FALSE(Shown(dialogs.exit));
    }
    // Nothing open: the exit dialog; back again closes it.
    Back();
    EXPECT_TRUE(Shown(dialogs.exit));
    EXPECT_EQ(back->GetLastObject(), UIObjectType::Dialog_Exit);
    Back();
    Seconds(0.1);
    EXPECT_FALSE(Shown(dialogs.exit));
    // Back on the exit dialog dismisses it. It never counts as a yes.
    EXPECT_EQ(scripted.shell->quits(), 0);
}

TEST_F(AppDialogsTest, RewardedFlows) {
    enum class Which { Closed, NotLoaded };
    // Other is the second callback given to ShowFor: the failed ad for the closed dialog, the
    // early close for the not-loaded dialog.
    enum class Ran { None, Complete, Other };
    struct Case {
        Which dialog;
        AdOutcome ad;
        Ran ran;           // the caller's action that ran
        bool videoShown;   // the ad was shown behind the overlay
        bool closedShown;  // the closed dialog is visible afterwards
        bool notLoadedShown;
    };
    // Each dialog handles its own outcome and passes on the rest. The closed dialog returns after
    // another early close and runs nothing, while the not-loaded dialog returns when there is
    // still no ad.
    const Case cases[] = {
        {Which::Closed, AdOutcome::CannotShow, Ran::Other, false, false, false},
        {Which::Closed, AdOutcome::Complete, Ran::Complete, true, false, false},
        {Which::Closed, AdOutcome::ClosedEarly, Ran::None, true, true, false},
        {Which::Closed, AdOutcome::NotLoaded, Ran::Other, true, false, false},
        {Which::NotLoaded, AdOutcome::CannotShow, Ran::None, false, false, true},
        {Which::NotLoaded, AdOutcome::Complete, Ran::Complete, true, false, false},
        {Which::NotLoaded, AdOutcome::ClosedEarly, Ran::Other, true, false, false},
        {Which::NotLoaded, AdOutcome::NotLoaded, Ran::None, true, false, true},
    };
    for (const auto& c : cases) {
        // Prints the enum positions, so "dialog 1 ad 2" is the not-loaded dialog with an early
        // close.
        SCOPED_TRACE(::testing::Message() << "dialog " << int(c.dialog) << " ad " << int(c.ad));
        ads->outcome = c.ad;
        // The ads object lives through all rounds, so its counter starts again for each case.
        ads->shows = 0;
        int complete = 0, other = 0;
        DialogManager* d = nullptr;
        if (c.dialog == Which::Closed) {
            dialogs.rewardedClosed->ShowFor(
                RewardedAdType::GetPublication, [&] { ++complete; }, [&] { ++other; });
            d = dialogs.rewardedClosed;
        } else {
            dialogs.rewardedNotLoaded->ShowFor(
                RewardedAdType::GetPublication, [&] { ++complete; }, [&] { ++other; });
            d = dialogs.rewardedNotLoaded;
        }
        game.RunFrames(1);
        d->onRightButtonClick.Invoke();  // watch again / retry
        if (c.videoShown) {
            Seconds(1.0);
            EXPECT_TRUE(OverlayShown());  // the overlay is up while the video comes
            // One second in, the overlay is still covering the scene and has not run its action
            // yet, so no ad has been requested.
            EXPECT_EQ(ads->shows, 0);
        }
        // Brings the total to 3.5 s, which covers the overlay's lead, the scripted answer and the
        // overlay going away again.
        Seconds(2.5);
        EXPECT_EQ(ads->shows, c.videoShown ? 1 : 0);
        if (c.videoShown) {
            EXPECT_EQ(ads->lastType, RewardedAdType::GetPublication);
        }
        EXPECT_EQ(complete, c.ran == Ran::Complete ? 1 : 0);
        EXPECT_EQ(other, c.ran == Ran::Other ? 1 : 0);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Shown(dialogs.rewardedClosed), c.closedShown);
        EXPECT_EQ(Shown(dialogs.rewardedNotLoaded), c.notLoadedShown);
        // Both are closed whatever the outcome, because a dialog left open would spoil the
        // visibility checks of the next case.
        dialogs.rewardedClosed->CloseDialogInstantly();
        dialogs.rewardedNotLoaded->CloseDialogInstantly();
        game.RunFrames(1);
    }
}

TEST_F(AppDialogsTest, CompletedPictureUnlockKeepsTheOverlayForItsSceneLoad) {
    ads->outcome = AdOutcome::Complete;
    int opened = 0;
    // The second action may be null. This flow completes, so it is not needed.
    dialogs.rewardedNotLoaded->ShowFor(
        RewardedAdType::GetAdPicture, [&] { ++opened; }, nullptr);
    game.RunFrames(1);
    dialogs.rewardedNotLoaded->onRightButtonClick.Invoke();
    // Just past the moment the overlay requests the ad at about 2 s. The answer follows at the end
    // of that frame.
    Seconds(2.5);
    EXPECT_EQ(opened, 1);
    // For a publication the overlay would be taken down. After a picture unlock it waits for a
    // scene load, and none happens here.
    EXPECT_TRUE(OverlayShown());
}

TEST_F(AppDialogsTest, NotLoadedOfflineTabShowsTheOtherMessage) {
    auto* d = dialogs.rewardedNotLoaded;
    // Opened in the offline form first, so the normal opening below has to undo both the text and
    // the height.
    d->ShowDialogInOfflineTab();
    EXPECT_TRUE(d->text1->activeSelf());
    EXPECT_FALSE(d->text2->activeSelf());
    EXPECT_EQ(d->popupRect->sizeDelta().y, d->offlinePopupHeight);
    d->CloseDialogInstantly();
    d->ShowDialog();
    EXPECT_FALSE(d->text1->activeSelf());
    EXPECT_TRUE(d->text2->activeSelf());
    // The same dialog object must return to its normal height and not keep the offline one.
    EXPECT_EQ(d->popupRect->sizeDelta().y, 1350.0f);
}

TEST_F(AppDialogsTest, MorePublicationsEarnsOnePublication) {
    auto* more = AppDialogs::BuildMorePublicationsPopup(root, ui, ads);
    int events = 0;
    // Counts announcements, which the loop expects to match the number of publications added.
    game::common::GlobalEvents::OnPublicationsAdded.Add([&] { ++events; });
    game.RunFrames(1);

    struct Case {
        AdOutcome ad;
        int publications;
        bool popupShown;
        bool notLoadedShown;
    };
    // Only a completed video adds one and hides the popup. An early close leaves the popup alone
    // on screen, and a missing ad puts the not-loaded dialog up with it.
    for (const Case c :
         {Case{AdOutcome::Complete, 1, false, false}, Case{AdOutcome::ClosedEarly, 0, true, false},
          Case{AdOutcome::NotLoaded, 0, true, true}, Case{AdOutcome::CannotShow, 0, true, true}}) {
        SCOPED_TRACE(int(c.ad));
        events = 0;
        // Read anew in each round, because the first case has already raised the stored count by
        // one.
        const int before = Publications();
        ads->outcome = c.ad;
        more->ShowDialog();
        game.RunFrames(1);
        Click(more->node(), "Panel/Yes");
        // Long enough for the overlay's lead and the scripted answer. When no ad can be shown
        // there is nothing to wait for.
        Seconds(2.5);
        EXPECT_EQ(Publications() - before, c.publications);
        EXPECT_EQ(events, c.publications);
        EXPECT_EQ(Shown(more), c.popupShown);
        EXPECT_EQ(Shown(dialogs.rewardedNotLoaded), c.notLoadedShown);
        EXPECT_FALSE(OverlayShown());
        // The popup stays open in three of the four cases, so it is closed before the next round.
        more->CloseDialogInstantly();
        dialogs.rewardedNotLoaded->CloseDialogInstantly();
    }
}

// A picture flow used the not-loaded dialog first; the popup's retry must earn a publication,
// not open that picture again.
TEST_F(AppDialogsTest, NotLoadedRetryAfterThePopupRunsNoStaleAction) {
    int pictureOpened = 0;
    const int publications = Publications();
    ads->outcome = AdOutcome::CannotShow;
    // Leaves a picture action in the shared dialog without running it. That is the stale state
    // this test is about.
    dialogs.rewardedNotLoaded->ShowFor(
        RewardedAdType::GetAdPicture, [&] { ++pictureOpened; }, nullptr);
    dialogs.rewardedNotLoaded->CloseDialogInstantly();
    // Also leaves the old type on the facade, so a retry that took its type from there would
    // request the wrong reward.
    ads->rewardedAdTypeNowShowed = RewardedAdType::GetAdPicture;

    auto* more = AppDialogs::BuildMorePublicationsPopup(root, ui, ads);
    game.RunFrames(1);
    more->ShowDialog();
    more->OnWatchRevardClick();  // nothing loaded: the app-wide dialog opens
    game.RunFrames(1);
    ASSERT_TRUE(Shown(dialogs.rewardedNotLoaded));
    // From here an ad is available, so the retry goes through and shows whose action the dialog
    // now holds.
    ads->outcome = AdOutcome::Complete;
    dialogs.rewardedNotLoaded->onRightButtonClick.Invoke();
    Seconds(2.5);
    // The type must come from the popup's flow, although the facade held the picture type until
    // the retry.
    EXPECT_EQ(ads->lastType, RewardedAdType::GetPublication);
    EXPECT_EQ(Publications() - publications, 1);
    EXPECT_EQ(pictureOpened, 0);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AppDialogsTest, ExitTextAndYesByScene) {
    struct Case {
        int sceneId;
        const char* term;
        int quits;
        int backButtons;
    };
    int backButtons = 0;
    // A static hook that takes the place of the scene's back button. It counts the calls and
    // returns true.
    game::dialogs::ExitDialog::runSceneBackButton = [&] {
        ++backButtons;
        return true;
    };
    // In scene 0 the yes button quits the app. In scene 1 it runs the scene's back button instead
    // and the app stays open.
    for (const Case c :
         {Case{0, "Dialogs/Exit/ExitAppText", 1, 0}, Case{1, "Dialogs/Exit/ExitColoringText", 0, 1}}) {
        // Set before ShowDialog, which picks the text for the current scene while it opens.
        config.currentSceneId = c.sceneId;
        backButtons = 0;
        // The shell keeps a running total, so the quit of the first case has to be subtracted in
        // the second.
        int quitsBefore = scripted.shell->quits();
        dialogs.exit->ShowDialog();
        EXPECT_EQ(dialogs.exit->mainText->text(), engine::Localization::Get(c.term));
        EXPECT_EQ(dialogs.exit->isColoringScene, c.sceneId == 1);
        int clicksBefore = clicks;
        Click(dialogs.exit->node(), "Panel/Yes");
        EXPECT_GE(clicks, clicksBefore + 1);
        EXPECT_EQ(scripted.shell->quits() - quitsBefore, c.quits);
        EXPECT_EQ(backButtons, c.backButtons);
        Seconds(0.1);
        EXPECT_FALSE(Shown(dialogs.exit));
    }
    // The hook refers to a local counter, so it is cleared before that counter goes out of scope.
    game::dialogs::ExitDialog::runSceneBackButton = nullptr;
}

TEST_F(AppDialogsTest, SystemSettingsOpensTheAppPageAndCloses) {
    auto* d = AppDialogs::BuildSystemSettingsDialog(root);
    game.RunFrames(1);
    d->ShowDialog();
    Click(d->node(), "Panel/Yes");
    // Read right after the click, before a frame has run, so the page is opened by the click
    // itself and not by the closing.
    EXPECT_EQ(scripted.shell->settingsOpened(), 1);
    Seconds(0.1);
    EXPECT_FALSE(Shown(d));
}

TEST_F(AppDialogsTest, RestartClicksOnShow) {
    auto* d = AppDialogs::BuildRestartDialog(root);
    game.RunFrames(1);
    int restarts = 0;
    d->onRightButtonClick.Add([&] { ++restarts; });
    // Taken after the dialog is built, so the difference is the one click sound that opening it
    // plays.
    int before = clicks;
    d->ShowDialog();
    EXPECT_EQ(clicks, before + 1);
    Click(d->node(), "Panel/Yes");
    Seconds(0.1);
    // Confirming runs the listener once and closes the dialog. What a restart means is left to
    // whoever listens.
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(Shown(d));
}

TEST_F(AppDialogsTest, SaveProgressShowsTheSavedPreviewsWhenThereAreAny) {
    auto* d = AppDialogs::BuildSaveProgressDialog(root);
    game.RunFrames(1);
    auto item = std::make_shared<game::model::Item>();
    item->itemName = "7_color";
    // The item and collection are set before the first opening, as the preview path is asked for
    // the current picture.
    game::core::GameSessionData::Item = item;
    game::core::GameSessionData::CollectionId = 4;

    d->ShowDialog();  // nothing saved yet: the placeholders stay
    ASSERT_TRUE(d->_byNumbersTexture && d->_freeModeTexture);
    // The placeholder is 2 pixels wide, which tells it apart from the 6-pixel preview saved below.
    EXPECT_EQ(d->_byNumbersTexture->width(), 2);
    EXPECT_EQ(d->previewByNumbers->texture(), d->_byNumbersTexture);
    d->CloseDialogInstantly();

    // Four bytes for each pixel of a 6 by 4 image, 96 in all.
    std::vector<uint8_t> pixels(6 * 4 * 4, 200);
    auto png = engine::Png::Encode(6, 4, 4, pixels);
    auto path = game::utils::Pathes::GetPathToCurrentPreviewByNumbers();
    ASSERT_TRUE(path);
    ASSERT_TRUE(engine::Files::WriteBytes(*path, png));
    // Keeps the texture from the first opening so that its identity can be compared after the
    // second.
    auto texture = d->_byNumbersTexture;
    d->ShowDialog();
    // The preview image points to this texture, so loading new pixels into the same object keeps
    // the two connected.
    EXPECT_EQ(d->_byNumbersTexture, texture);  // made once, refilled
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    // No free-mode file was written, so that side keeps its placeholder: the two previews are
    // filled independently.
    EXPECT_EQ(d->_freeModeTexture->width(), 2);
    EXPECT_TRUE(Shown(d));
}

// A second start scene builds its own dialogs before it goes: downloads keep opening the first
// one's dialog while that lives, and the next built dialog takes over once it is gone.
TEST_F(AppDialogsTest, DownloadsStayWithTheFirstDownloadDialogWhileItLives) {
    using game::remote::ContentPackUtils;
    // Goes through the static download hook instead of a particular dialog, so the test sees which
    // instance answers.
    auto openNotLoaded = [this] {
        ContentPackUtils::downloadDialog("1/1_color.asset", true, nullptr);
        game.RunFrames(1);
    };
    auto* second = engine::Node::Create("SecondStart");
    // Built without UI owner, ads or config: building and the download dialog have to work without
    // them.
    auto secondDialogs = AppDialogs::BuildAppWide(second, nullptr, nullptr, nullptr);
    openNotLoaded();
    EXPECT_TRUE(Shown(dialogs.download));
    // Building a second set must not take the hook over while the first dialog is alive.
    EXPECT_FALSE(Shown(secondDialogs.download));

    engine::Node::Destroy(dialogs.download->node());
    // The second set goes too, so no older dialog is left that could answer.
    engine::Node::Destroy(second);
    // A frame runs after the destroy calls and before the third set is built, so that set finds
    // the earlier dialogs gone.
    game.RunFrames(1);
    auto* third = engine::Node::Create("ThirdStart");
    auto thirdDialogs = AppDialogs::BuildAppWide(third, nullptr, nullptr, nullptr);
    openNotLoaded();
    EXPECT_TRUE(Shown(thirdDialogs.download));
}
