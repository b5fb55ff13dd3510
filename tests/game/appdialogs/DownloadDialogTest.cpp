/*
 * Runs the pack download dialog against a fake data host. Each fixture test asks ContentPackUtils
 * for one picture and pumps frames until the dialog reaches an expected state, while a counter in
 * the callback records whether the action ran. Setup finishes the catalogue update before a test
 * makes its request. Faults set on the host then slow the transfer or make it fail, which holds
 * the dialog in the stage under test. The percent text is checked on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/AppDialogs.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/DownloadingBundleDialog.h"
#include "game/remote/ContentPackManager.h"
#include "tests/game/remote/RemoteFixture.h"

using game::dialogs::DownloadingBundleDialog;
using game::remote::ContentPackUtils;
using support::FakeDataHost;

namespace {

const char* const kPicture = "12/1_color.asset";

class DownloadDialogTest : public remote_tests::RemoteFixture {
protected:
    // The pack file and its catalogue version go onto the host before the update is started, and
    // the dialog is built before any download can need it. Waiting for the session flag keeps a
    // test from requesting the picture while the update is still running.
    void SetUp() override {
        RemoteFixture::SetUp();
        std::string picture(400000, 'x');
        host.AddPackFile(kPicture, picture);
        host.SetPackCatalogueVersion("3");
        auto* manager = node->AddComponent<game::remote::ContentPackManager>();
        manager->ApplyConfig(Hosts());
        dialog = game::scenes::AppDialogs::BuildAppWide(node, nullptr, nullptr, nullptr).download;
        headless().RunFrames(1);
        manager->UpdateContentCatalogs();
        ASSERT_TRUE(Pump([] { return game::core::GameSessionData::wasContentCatalogUpdated; }));
    }
    bool Shown() const { return dialog->node()->activeInHierarchy(); }
    bool NotLoadedStage() const { return dialog->notLoadedStage->node()->activeSelf(); }
    std::string Percent() const { return dialog->progressText->text(); }

    DownloadingBundleDialog* dialog = nullptr;
};

}  // namespace

// Cutting instead of rounding keeps 999 of 1000 at 99%, so 100% appears only for a complete
// download. A zero total reads 0%, even with 50 bytes already counted.
TEST(DownloadProgressText, WholePercentCutTowardZero) {
    struct Case {
        uint64_t downloaded, total;
        const char* text;
    };
    for (const Case c : {Case{0, 1000, "0%"}, Case{999, 1000, "99%"}, Case{1000, 1000, "100%"},
                         Case{333, 1000, "33%"}, Case{0, 0, "0%"}, Case{50, 0, "0%"}})
        EXPECT_EQ(
            DownloadingBundleDialog::PercentText(DownloadingBundleDialog::Fraction(c.downloaded, c.total)),
            c.text)
            << c.downloaded << "/" << c.total;
}

TEST_F(DownloadDialogTest, DownloadsWithProgressThenRunsTheActionOnce) {
    // The slowdown leaves frames in which the dialog can be seen at 0% before the transfer ends.
    host.SetFault(FakeDataHost::kPackFilesPrefix, FakeDataHost::Fault::Slow, 150);
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    EXPECT_EQ(Percent(), "0%");
    EXPECT_FALSE(NotLoadedStage());
    ASSERT_TRUE(Pump([&] { return actions > 0; }));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FLOAT_EQ(dialog->progressFill->fillAmount(), 1.0f);
    EXPECT_FALSE(Shown());
    // Extra frames give a wrongly repeated callback the chance to show up in the counter.
    headless().RunFrames(5);
    EXPECT_EQ(actions, 1);
}

TEST_F(DownloadDialogTest, FailureWaitsForRetryWhichStartsAgainFromZero) {
    host.SetFault(FakeDataHost::kPackFilesPrefix, FakeDataHost::Fault::Status500);
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    ASSERT_TRUE(Pump([&] { return Shown() && NotLoadedStage(); }));
    EXPECT_FALSE(dialog->loadingStage->node()->activeSelf());
    headless().RunFrames(30);
    EXPECT_TRUE(Shown());  // a failure never closes the dialog
    EXPECT_EQ(actions, 0);

    // The fault must go before the retry, or the new attempt would fail too. No frame runs between
    // the click and the next two checks, so the click handler itself has to reset the stage and
    // the percent.
    host.ClearFaults();
    dialog->retryButton->onClick.Invoke();
    EXPECT_FALSE(NotLoadedStage());
    EXPECT_EQ(Percent(), "0%");
    ASSERT_TRUE(Pump([&] { return actions > 0; }));
    EXPECT_FALSE(Shown());
}

TEST_F(DownloadDialogTest, ClosingDuringTheDownloadNeverRunsTheAction) {
    host.SetFault(FakeDataHost::kPackFilesPrefix, FakeDataHost::Fault::Slow, 400);
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    ASSERT_TRUE(Pump([&] { return Shown(); }));
    dialog->CloseDialog();
    ASSERT_TRUE(Pump([&] { return !Shown(); }));
    // The predicate never holds, so this simply runs for 900 ms, time in which a late completion
    // could still call the action. The result is ignored on purpose.
    Pump([] { return false; }, std::chrono::milliseconds(900));
    EXPECT_EQ(actions, 0);
}
