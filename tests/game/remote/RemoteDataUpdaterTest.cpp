/*
 * Checks when the updater raises its first-data and online-data events, and which category ids it
 * gathers from downloaded previews. The fixture puts updater and downloader on one node, links
 * each to the other and notes the engine time of both events, so tests can compare times without
 * counting frames. Two tests steer the updater through the session flags or the offline config.
 * The last one takes previews from the loopback host through the packs and the download queue into
 * the category set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "RemoteFixture.h"
#include "engine/core/Time.h"
#include "game/configs/GameConfig.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/remote/SimpleDownloader.h"

using game::core::GameSessionData;
using game::remote::ContentPackManager;
using game::remote::RemoteDataUpdater;
using game::remote::SimpleDownloader;

namespace {

class RemoteDataUpdaterTest : public remote_tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        updater = node->AddComponent<RemoteDataUpdater>();
        downloader = node->AddComponent<SimpleDownloader>();
        updater->simpleDownloader = downloader;
        downloader->remoteDataUpdater = updater;
        // Counted rather than set to true, so a second call in one pass would show up as 2.
        updater->setFirstDataRecycled = [this] { ++menuFlag; };
        updater->onFirstDataRecycled.Add([this] { firsts.push_back(engine::Time::Now()); });
        updater->onOnlineDataRecycled.Add([this] { onlines.push_back(engine::Time::Now()); });
        headless().RunFrames(1);
    }
    // At 60 frames a second, Seconds(2) runs 120 frames. Rounding keeps a product just below a
    // whole number from losing a frame.
    void Seconds(double s) { headless().RunFrames(static_cast<int>(std::lround(s * 60))); }

    RemoteDataUpdater* updater = nullptr;
    SimpleDownloader* downloader = nullptr;
    int menuFlag = 0;
    std::vector<double> firsts, onlines;
};

TEST_F(RemoteDataUpdaterTest, FirstPassWaitsForBothFlagsThenOnlinePassesFollowAtFiveAndEveryTen) {
    updater->Init();
    // With this flag alone, two seconds must pass without an event. The second flag then lets the
    // first pass through within two frames.
    GameSessionData::wasDataDeserialised = true;
    Seconds(2);
    EXPECT_TRUE(firsts.empty());
    GameSessionData::wasContentCatalogUpdated = true;
    headless().RunFrames(2);
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(menuFlag, 1);
    EXPECT_TRUE(Logged("First recycle online data was finished"));

    Seconds(36);
    ASSERT_EQ(onlines.size(), 4u);
    // Seconds after the first pass. The 36 s run covers these four and ends before a fifth at 45
    // s; the tolerance grows with i, up to 4.5 frames for the last.
    const double offsets[] = {5, 15, 25, 35};
    // A restarted wait may end up to a frame late each time.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(onlines[i] - firsts[0], offsets[i], (i + 1.5) / 60) << i;
    EXPECT_EQ(firsts.size(), 1u);
    EXPECT_FALSE(updater->_dataRecycling);

    // The menu stops the passes when it is left, and starts again from 5 s.
    updater->StopAllRoutines();
    // Longer than the ten seconds between passes, so a routine that outlived the stop would add an
    // entry.
    Seconds(30);
    EXPECT_EQ(onlines.size(), 4u);
    updater->Init();
    headless().RunFrames(1);
    ASSERT_EQ(firsts.size(), 2u);
    Seconds(6);
    ASSERT_EQ(onlines.size(), 5u);
    EXPECT_NEAR(onlines[4] - firsts[1], 5, 1.5 / 60);
}

TEST_F(RemoteDataUpdaterTest, OfflineDataPassesAtOnceWithoutTimer) {
    game::configs::GameConfig config;
    config.useOfflineData = true;
    updater->config = &config;
    updater->Init();
    // No frame has run since Init, so the first pass has to happen inside that call, and with
    // neither session flag set by this test.
    EXPECT_EQ(firsts.size(), 1u);
    Seconds(30);
    EXPECT_TRUE(onlines.empty());
}

TEST_F(RemoteDataUpdaterTest, DownloadedPreviewsMarkTheirCategoriesAboveZeroOnce) {
    host.AddPackFile("Previews/12/1_color.png", "preview-one");
    host.AddPackFile("Previews/12/2_color.png", "preview-two");
    // The host still gets a request for this preview, as the two paths counted below show, but its
    // tag must not reach the set.
    host.CorruptPackFile("Previews/12/2_color.png");
    auto* packs = node->AddComponent<ContentPackManager>();
    packs->ApplyConfig(Hosts());
    packs->UpdateContentCatalogs();
    ASSERT_TRUE(Pump([] { return GameSessionData::wasContentCatalogUpdated; }));

    auto categories = std::make_shared<game::model::Categories>();
    categories->CategoriesDictionary = {{"all", 0}, {"animals", 3}, {"flowers", 5}, {"sea", 7}};
    downloader->itemsData = [categories] { return categories; };
    auto item = [](const std::string& name, std::vector<std::string> tags) {
        game::model::XmlItem x(name);
        x.categoryId = 12;  // no built-in previews there
        for (auto& t : tags) x.tags.tag.emplace_back(t, 0);
        return x;
    };
    updater->categoryIdsOnDownloadedItems = {};
    // Traced: "all" has id 0 and is left out, "animals" gives 3 twice but the set holds it once,
    // "flowers" gives 5, and "unknown" has no id.
    downloader->Download(item("1_color", {"all", "animals", "flowers", "animals", "unknown"}));
    downloader->Download(item("2_color", {"sea"}));  // corrupt: dropped
    downloader->Download(item("9_color", {"sea"}));  // not in any pack: dropped
    ASSERT_TRUE(Pump([&] { return !downloader->IsBusy(); }));
    EXPECT_EQ(updater->categoryIdsOnDownloadedItems, (std::set<int>{3, 5}));

    // In order, one at a time.
    auto requests = host.Requests();
    std::vector<std::string> files;
    for (auto& r : requests)
        if (r.path.find("/Previews/") != std::string::npos) files.push_back(r.path);
    // Three downloads but two requests: the name that is in no pack is dropped without asking the
    // host.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0].find("1_color"), std::string::npos);
    EXPECT_NE(files[1].find("2_color"), std::string::npos);

    updater->ClearDownloadedHashset();
    EXPECT_TRUE(updater->categoryIdsOnDownloadedItems.empty());
}

}  // namespace
