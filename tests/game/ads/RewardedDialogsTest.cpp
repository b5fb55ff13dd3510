/*
 * Presses the retry button of the two rewarded dialogs and checks where the flow comes to rest.
 * The fixture attaches both dialogs to the shared ads world and registers them with the UI owner.
 * A test scripts the video, starts ads, opens a dialog with ShowFor and two recorded actions, then
 * presses the right button and lets time pass. The result is read from the run counts, the overlay
 * and the dialog's node.
 */
#include <functional>
#include <map>

#include "AdsWorld.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"

using engine::AdFormat;
using engine::AdLoadScript;
using engine::AdShowScript;
using game::core::RewardedAdType;
using game::dialogs::DialogManager;
using game::dialogs::RewardedVideoClosedDialog;
using game::dialogs::RewardedVideoNotLoaded;

namespace {

enum class Dialog { Closed, NotLoaded };
// CannotShow means no rewarded ad ever loads, so the retry is refused at once. NotLoaded means one
// was loaded but fails when it is opened, which is found out behind the overlay.
enum class Ad { CannotShow, Complete, ClosedEarly, NotLoaded };

struct DialogCase {
    const char* name;
    Dialog dialog;
    Ad ad;
    RewardedAdType type;
    // Compared by its first character: an empty string means that neither caller action may run.
    const char* action;  // the caller action that runs, or "" for none
    bool overlayStays;   // the overlay is still up when the flow has settled
    bool dialogShown;    // the dialog is on screen when the flow has settled
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedDialogs : public AdsWorld, public ::testing::WithParamInterface<DialogCase> {
protected:
    RewardedDialogs() {
        engine::ConstructionScope scope;
        closedDialog = MakeDialog<RewardedVideoClosedDialog>("RewardedVideoClosedDialog");
        notLoadedDialog = MakeDialog<RewardedVideoNotLoaded>("RewardedVideoNotLoaded");
        // The UI owner gets the same two instances that the tests press buttons on.
        ui->rewardedClosedDialog = closedDialog;
        ui->rewardedNotLoadedDialog = notLoadedDialog;
    }

    // Wires the dialog to the facade and UI by hand and leaves its node inactive, so a later
    // active node proves that ShowFor opened it.
    template <class T>
    T* MakeDialog(const char* name) {
        auto* n = engine::Node::Create(name, root);
        auto* d = n->AddComponent<T>();
        d->ads = ads;
        d->ui = ui;
        n->SetActive(false);
        return d;
    }
    std::function<void()> Record(const char* name) {
        // An entry appears in the map when its action first runs, so an absent name means it never
        // ran. The pointer is captured as it is, so callers pass string literals.
        return [this, name] { ++runs[name]; };
    }
    static void Script(engine::ScriptedAdNetwork& n, Ad ad) {
        switch (ad) {
            case Ad::CannotShow:
                // Set as the default, not queued once: asking for a rewarded ad when none is ready
                // starts another load, and that one has to fail too.
                n.SetDefaultLoad(AdFormat::Rewarded, AdLoadScript::NoFill());
                break;
            case Ad::Complete:
                // The reward comes at 0.5 s and the close at 1 s, so the close finds the video
                // already earned.
                n.QueueShow(AdFormat::Rewarded, AdShowScript::RewardThenClose(0.5, 1));
                break;
            case Ad::ClosedEarly:
                n.QueueShow(AdFormat::Rewarded, AdShowScript::Close(1));
                break;
            case Ad::NotLoaded:
                n.QueueShow(AdFormat::Rewarded, AdShowScript::FailToOpen());
                break;
        }
    }

    RewardedVideoClosedDialog* closedDialog = nullptr;
    RewardedVideoNotLoaded* notLoadedDialog = nullptr;
    std::map<std::string, int> runs;
};

}  // namespace

// The retry buttons of the two rewarded dialogs over every outcome of the video: which caller
// action ran, whether the overlay is still up and which dialog is on screen at the end.
TEST_P(RewardedDialogs, RetryOutcomes) {
    const DialogCase& c = GetParam();
    // Has to precede StartAds, which makes the first rewarded load.
    Script(*services.ads, c.ad);
    StartAds();

    DialogManager* dialog;
    if (c.dialog == Dialog::Closed) {
        // The second action differs by dialog. This one deals with an early close itself by
        // showing again and passes on a failed ad. The other stays for a failed ad and passes on
        // an early close.
        closedDialog->ShowFor(c.type, Record("complete"), Record("notLoaded"));
        dialog = closedDialog;
    } else {
        notLoadedDialog->ShowFor(c.type, Record("complete"), Record("closed"));
        dialog = notLoadedDialog;
    }
    Seconds(0.5);
    ASSERT_TRUE(dialog->node()->activeSelf());

    dialog->OnRightButtonClickDontHideWithoutSound();
    if (c.ad == Ad::CannotShow) {
        // Checked with no frame in between, so even an overlay that started and was dropped again
        // later would be caught.
        EXPECT_FALSE(ui->isSceneTransitionActive()) << "nothing to show: no overlay";
    }
    // The overlay takes 2 s before its action, the ad 1 s and the wait after an early close 0.5 s.
    // That makes 3.5 s, so five leave the flow settled.
    Seconds(5);

    int total = 0;
    for (auto& [name, n] : runs) total += n;
    if (*c.action) {
        // A total of one, together with one run under the expected name, rules out the other
        // action and a double run.
        EXPECT_EQ(total, 1);
        EXPECT_EQ(runs[c.action], 1);
    } else {
        EXPECT_EQ(total, 0);
    }
    EXPECT_EQ(ui->isSceneTransitionActive(), c.overlayStays);
    // The transition flag alone could disagree with what is visible, so the overlay's opacity is
    // checked as well.
    EXPECT_EQ(overlayGroup->alpha > 0.5f, c.overlayStays);
    EXPECT_EQ(dialog->node()->activeSelf(), c.dialogShown);
    EXPECT_EQ(dialog->isActive, c.dialogShown);
    EXPECT_FALSE(engine::Audio::Paused());
    // Holds even when nothing could be shown: the type is set by the attempt, not by a finished
    // video.
    EXPECT_EQ(ads->rewardedAdTypeNowShowed, c.type);
}

// The two picture unlock rows keep the overlay after a completed video, while the same outcome for
// a publication takes it down. An empty action goes with a dialog that is back on screen.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedDialogs,
    ::testing::Values(DialogCase{"ClosedCannotShow", Dialog::Closed, Ad::CannotShow,
                                 RewardedAdType::GetPublication, "notLoaded", false, false},
                      DialogCase{"ClosedComplete", Dialog::Closed, Ad::Complete,
                                 RewardedAdType::GetPublication, "complete", false, false},
                      DialogCase{"ClosedCompletePictureUnlock", Dialog::Closed, Ad::Complete,
                                 RewardedAdType::GetAdPicture, "complete", true, false},
                      DialogCase{"ClosedClosedEarly", Dialog::Closed, Ad::ClosedEarly,
                                 RewardedAdType::GetPublication, "", false, true},
                      DialogCase{"ClosedNotLoaded", Dialog::Closed, Ad::NotLoaded,
                                 RewardedAdType::GetPublication, "notLoaded", false, false},
                      DialogCase{"NotLoadedCannotShow", Dialog::NotLoaded, Ad::CannotShow,
                                 RewardedAdType::GetPublication, "", false, true},
                      DialogCase{"NotLoadedComplete", Dialog::NotLoaded, Ad::Complete,
                                 RewardedAdType::GetPublication, "complete", false, false},
                      DialogCase{"NotLoadedCompletePictureUnlock", Dialog::NotLoaded, Ad::Complete,
                                 RewardedAdType::GetAdPicture, "complete", true, false},
                      DialogCase{"NotLoadedClosedEarly", Dialog::NotLoaded, Ad::ClosedEarly,
                                 RewardedAdType::GetPublication, "closed", false, false},
                      DialogCase{"NotLoadedNotLoaded", Dialog::NotLoaded, Ad::NotLoaded,
                                 RewardedAdType::GetPublication, "", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog opened by one flow after another used it runs only the second flow's action, with the
// second flow's rewarded type.
TEST_F(RewardedDialogs, NothingOfAnEarlierFlowRuns) {
    services.ads->SetDefaultShow(AdFormat::Rewarded, AdShowScript::RewardThenClose(0.5, 1));
    StartAds();
    notLoadedDialog->ShowFor(RewardedAdType::GetAdPicture, Record("open old picture"), Record("old closed"));
    // Ends the first flow without pressing its button, so its two actions are still unused when
    // the second flow begins.
    notLoadedDialog->CloseDialog();
    Seconds(0.5);

    notLoadedDialog->ShowFor(RewardedAdType::GetPublication, Record("add publication"), Record("closed"));
    notLoadedDialog->OnRightButtonClickDontHideWithoutSound();
    // Read straight after the press: the type already belongs to the second flow before the video
    // comes up.
    EXPECT_EQ(ads->rewardedAdTypeNowShowed, RewardedAdType::GetPublication);
    Seconds(5);
    // Comparing the whole map fails on a stray entry from the old flow as well as on a repeated
    // run.
    EXPECT_EQ(runs, (std::map<std::string, int>{{"add publication", 1}}));
    EXPECT_FALSE(ui->isSceneTransitionActive());
}
