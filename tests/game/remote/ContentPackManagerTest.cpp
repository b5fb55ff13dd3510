/*
 * Checks the download of content packs against a local fake host. The catalogue is updated first,
 * which sets a flag in the shared session data, and pictures are then requested by path through
 * ContentPackUtils. A request ends in one of three ways: the action runs at once for content
 * already on the device, after a download for content that is not, or is passed to a dialog if one
 * is installed. Downloads advance while the fixture pumps frames, so results are awaited and not
 * read straight after a call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RemoteFixture.h"
#include "engine/core/Time.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/ContentPackUtils.h"

using engine::ContentPacks;
using game::core::GameSessionData;
using game::remote::ContentPackManager;
using game::remote::ContentPackUtils;
using support::FakeDataHost;

namespace {

const char* const kPicture = "12/1_color.asset";

class ContentPackManagerTest : public remote_tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        picture.resize(300000);
        // The content depends on the position, so comparing it after the download shows missing or
        // misplaced bytes and not just a wrong length.
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>('a' + i % 26);
        host.AddPackFile(kPicture, picture);
        host.SetPackCatalogueVersion("7");
        manager = node->AddComponent<ContentPackManager>();
        // The hosts are passed in before any update, as the manager gets its addresses from this
        // configuration.
        manager->ApplyConfig(Hosts());
    }
    // Waits for the flag that ends an update. A failed ASSERT leaves this helper but not the test
    // that called it, so the test carries on with the failure recorded.
    void UpdateCatalogs() {
        manager->UpdateContentCatalogs();
        ASSERT_TRUE(Pump([] { return GameSessionData::wasContentCatalogUpdated; }));
    }

    std::string picture;
    ContentPackManager* manager = nullptr;
};

TEST_F(ContentPackManagerTest, CatalogueUpdateOnTheDefaultHostUsesUrlsAsBuilt) {
    const double start = engine::Time::Now();
    manager->UpdateContentCatalogs();
    EXPECT_TRUE(Logged("[ContentPacks] Start updating catalog."));
    ASSERT_TRUE(Pump([] { return GameSessionData::wasContentCatalogUpdated; }));
    // The clock was read before the call, so the time measured includes the delay that the manager
    // waits before it starts.
    EXPECT_GE(engine::Time::Now() - start, manager->startDelay);
    EXPECT_TRUE(Logged("[ContentPacks] Catalog was updated."));
    EXPECT_FALSE(Logged("was override to"));
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "7");
    EXPECT_GE(host.RequestCount(FakeDataHost::kPackCataloguePath), 1u);
}

TEST_F(ContentPackManagerTest, AFailedCatalogueCheckStillEnds) {
    // The flag must be set even when the server answers with an error, because code waiting for it
    // would otherwise hang. The empty version shows that no catalogue was taken over.
    host.SetFault(FakeDataHost::kPackCataloguePath, FakeDataHost::Fault::Status500);
    UpdateCatalogs();
    EXPECT_TRUE(Logged("[ContentPacks] Catalog was updated."));
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "");
}

TEST_F(ContentPackManagerTest, OverrideRewritesOnlyUrlsOfTheDefaultHost) {
    GameSessionData::overrideHost = "other.example:81";
    const std::string d = host.HostName();
    // Just the host part is exchanged, port included. The path stays, and an address on another
    // host comes back unchanged, as the next check shows.
    EXPECT_EQ(ContentPackManager::OverrideHostUrl("http://" + d + "/content/a.svg", d),
              "http://other.example:81/content/a.svg");
    EXPECT_EQ(ContentPackManager::OverrideHostUrl("http://cdn.example/a.svg", d), "http://cdn.example/a.svg");
}

TEST_F(ContentPackManagerTest, APictureDownloadsWithProgressToAHundredThenRunsTheAction) {
    UpdateCatalogs();
    std::vector<float> progress;
    ContentPackUtils::onPlainDownloadProgress = [&](const std::string& path, float percent) {
        EXPECT_EQ(path, kPicture);
        progress.push_back(percent);
    };
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    // With a download ahead the action must not run inside the call. It runs later, while frames
    // are pumped.
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(Pump([&] { return actions > 0; }));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 100.0f);
    // Progress may repeat a value but must not fall back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);

    // On the device now: the action runs in the same call, without a request.
    host.ClearRequests();
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    // One run from the download and one from this call, made without pumping a frame in between.
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(host.Requests().size(), 0u);
    auto load = ContentPacks::Load(kPicture);
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(load->Text(), picture);
    // The text is compared before this point because releasing the asset makes the handle invalid.
    ContentPackUtils::ReleaseAsset(load);
    EXPECT_FALSE(ContentPacks::IsValid(load));
}

TEST_F(ContentPackManagerTest, ACorruptDownloadIsRefusedAndTheActionNeverRuns) {
    host.CorruptPackFile(kPicture);
    UpdateCatalogs();
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    ASSERT_TRUE(
        Pump([&] { return Logged("[ContentPacks] Download of " + std::string(kPicture) + " failed"); }));
    // A few more frames give a wrongly queued action the chance to show itself after the failure
    // was logged.
    headless().RunFrames(5);
    EXPECT_EQ(actions, 0);
    // A size above zero means that the picture still has to be fetched: the refused data was not
    // kept as a finished download.
    EXPECT_GT(ContentPacks::GetDownloadSize(kPicture)->Size(), 0);
}

TEST_F(ContentPackManagerTest, TheDownloadDialogTakesOverWhenItExists) {
    UpdateCatalogs();
    struct Shown {
        std::string path;
        bool notLoaded;
    };
    std::vector<Shown> shown;
    // The dialog is handed the action as its third argument and decides whether to run it. This
    // one ignores it, so any action counted below came from a path that bypasses the dialog.
    ContentPackUtils::downloadDialog = [&](const std::string& path, bool notLoaded, std::function<void()>) {
        shown.push_back({path, notLoaded});
    };
    int actions = 0;
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(kPicture, [&] { ++actions; });
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded("99/unknown.asset", [&] { ++actions; });
    ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded("1/1_color.asset",
                                                             [&] { ++actions; });  // built in
    ASSERT_EQ(shown.size(), 2u);
    // The flag is false for a picture the catalogue knows and true for a path it does not. The
    // built-in picture opens no dialog and runs its action directly, which is the single action
    // counted.
    EXPECT_EQ(shown[0].path, kPicture);
    EXPECT_FALSE(shown[0].notLoaded);
    EXPECT_EQ(shown[1].path, "99/unknown.asset");
    EXPECT_TRUE(shown[1].notLoaded);
    EXPECT_EQ(actions, 1);
    // With a dialog in place, asking for a picture does not start its download.
    EXPECT_EQ(host.RequestCount(FakeDataHost::kPackFilesPrefix + std::string("files/") + kPicture), 0u);
}

}  // namespace
