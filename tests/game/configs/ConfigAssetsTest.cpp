/*
 * Checks the configuration objects against the engine's Config store: the shipped assets,
 * overrides merged over them, and sections a test sets itself. The store is shared by the whole
 * process, so tests that fill it also reset it, and they read it back through LoadAssets or
 * Config::Read. Other tests leave the store alone, fill fields by hand and check only the values
 * the getters derive. Bad data is recognised by its warning in the in-memory log: a test notes the
 * next sequence number, triggers the read, then searches from that number on.
 */
#include <gtest/gtest.h>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "game/configs/AdsConfig.h"
#include "game/configs/AnalyticsConfig.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/HostsConfig.h"
#include "game/configs/MenuSizesConfig.h"
#include "game/configs/ScenesConfig.h"

using engine::Config;
using engine::OrderedJson;
using namespace game::configs;

namespace {

class ConfigAssetsTest : public ::testing::Test {
protected:
    // Resetting before the load keeps sections merged or set by an earlier test out of this one. A
    // failed load is a fatal failure in SetUp, so the test body does not run on missing assets.
    void SetUp() override {
        Config::Reset();
        ASSERT_TRUE(Config::Load());
    }
    void TearDown() override { Config::Reset(); }
};

TEST_F(ConfigAssetsTest, EveryAssetLoadsFromTheShippedFiles) {
    GameConfig game;
    AudioConfig audio;
    AdsConfig ads;
    AnalyticsConfig analytics;
    MenuSizesConfig sizes;
    // EXPECT rather than ASSERT, so one broken section does not hide the result of the others.
    EXPECT_TRUE(game.LoadAssets());
    EXPECT_TRUE(audio.LoadAssets());
    EXPECT_TRUE(ads.LoadAssets());
    EXPECT_TRUE(analytics.LoadAssets());
    EXPECT_TRUE(sizes.LoadAssets());

    EXPECT_FALSE(game.scenesConfig.menuScene.empty());
    EXPECT_FALSE(game.scenesConfig.coloringScene.empty());
    EXPECT_EQ(game.hosts.scheme, "https://");
    EXPECT_FALSE(game.hosts.defaultHost.empty());
    EXPECT_FALSE(game.hosts.fallbackHost.empty());
    EXPECT_GT(game.hosts.timeout, 0);
    // Only the last three characters are compared: the store address may change, but an
    // application identifier must be able to follow it directly.
    EXPECT_EQ(game.appData.MarketScheme().substr(game.appData.MarketScheme().size() - 3), "id=");
    EXPECT_FALSE(audio.colorComplete.empty());
    EXPECT_FLOAT_EQ(audio.soundVolume, 0.1f);
    // These are the two sizes that itemsGridCellSize() chooses between; MenuSizesConfigTest checks
    // the choice.
    EXPECT_EQ(sizes.itemsGridCellSizeLong, 510);
    EXPECT_EQ(sizes.itemsGridCellSizeWide, 450);
}

TEST_F(ConfigAssetsTest, OverridesPointTheHostsAtLoopback) {
    // The merge has to come before LoadAssets, which is what carries the store's values into the
    // objects. It names three host keys and one scene key, so the remaining keys show whether a
    // partial section keeps its asset values.
    ASSERT_TRUE(Config::Merge(OrderedJson::parse(
        R"({"HostsConfig": {"scheme": "http://", "defaultHost": "127.0.0.1:8123", "timeout": 1},
            "ScenesConfig": {"menuScene": "TestMenu"}})")));
    GameConfig game;
    ASSERT_TRUE(game.LoadAssets());
    // The URL is the scheme followed directly by the host, and the port travels inside the host
    // string.
    EXPECT_EQ(game.hosts.DefaultHostUrl(), "http://127.0.0.1:8123");
    EXPECT_EQ(game.hosts.timeout, 1);
    EXPECT_FALSE(game.hosts.fallbackHost.empty());  // not overridden, kept from the asset
    EXPECT_EQ(game.scenesConfig.menuScene, "TestMenu");
    EXPECT_FALSE(game.scenesConfig.coloringScene.empty());
}

TEST_F(ConfigAssetsTest, ABadValueIsLoggedAndDoesNotTouchTheSessionState) {
    // One good flag, one flag that belongs to the session, and one value of the wrong type, a
    // string where a bool is expected.
    Config::Set("GameConfig",
                OrderedJson::parse(R"({"useOfflineData": true, "isTablet": true, "useTestStruct": "yes"})"));
    // Taken before the load, so a similar line logged earlier in the process cannot satisfy the
    // search.
    auto from = engine::Log::Memory().NextSeq();
    GameConfig game;
    // False means that something in the section was wrong, not that nothing was read:
    // useOfflineData is still applied, while useTestStruct stays false.
    EXPECT_FALSE(game.LoadAssets());
    EXPECT_TRUE(engine::Log::Memory().Contains("[Config] GameConfig: useTestStruct", from));
    EXPECT_TRUE(game.useOfflineData);
    EXPECT_FALSE(game.useTestStruct);
    EXPECT_FALSE(game.isTablet);  // session state never comes from the asset
}

TEST(AppDataConfigTest, StoreLinksAreTheSchemePlusTheIdentifier) {
    AppDataConfig app;
    app.marketScheme = "https://store.example/details?id=";
    app.applicationId = "com.a.self";
    app.velmoNimraId = "com.a.nimra";
    app.ostrel3DId = "com.a.ostrel";
    // The two strings are joined with nothing between them, so the scheme itself has to end in
    // "id=".
    EXPECT_EQ(app.AppReviewMarketUrl(), "https://store.example/details?id=com.a.self");
    EXPECT_EQ(app.VelmoNimraMarketUrl(), "https://store.example/details?id=com.a.nimra");
    EXPECT_EQ(app.Ostrel3DMarketUrl(), "https://store.example/details?id=com.a.ostrel");
}

TEST(AdsConfigTest, UnitIdsAreTheTestUnitsWhileTesting) {
    AdsConfig ads;
    ads.bannerUnitIdGooglePlay = "b";
    ads.bannerUnitIdGooglePlayOnColoringScene = "bc";
    ads.interstitialUnitIdGooglePlay = "i";
    ads.rewardedUnitIdGooglePlay = "r";
    // Given a value of its own so that a getter returning the iOS field by mistake would fail the
    // comparisons with "b" and "bc".
    ads.iosBannerUnitId = "ios";
    EXPECT_TRUE(ads.IsProduction());
    EXPECT_EQ(ads.BannerUnitId(), "b");
    EXPECT_EQ(ads.BannerUnitIdOnColoringScene(), "bc");
    EXPECT_EQ(ads.InterstitialUnitId(), "i");
    EXPECT_EQ(ads.RewardedUnitId(), "r");
    // The getters look at the flag when called: the same object changes its answers with no
    // reload, and both banner getters now give one shared id.
    ads.isTesting = true;
    EXPECT_FALSE(ads.IsProduction());
    EXPECT_EQ(ads.BannerUnitId(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ads.BannerUnitIdOnColoringScene(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ads.InterstitialUnitId(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(ads.RewardedUnitId(), "ca-app-pub-3940256099942544/5224354917");
}

TEST(MenuSizesConfigTest, LongOrWideByTheTwoTabletFlags) {
    GameConfig game;
    MenuSizesConfig sizes;
    // The later change to game.isTablet must be visible through sizes, so this is a link and not a
    // copy. The game is declared first and therefore outlives sizes.
    sizes.SetGameConfig(&game);
    // One row of expected values. The rows below are filled by position, so the order of these
    // members matters.
    struct Expect {
        float promoPanelHeight, promoCenterPanelSpacing, promoButtonsWidth;
        int promoButtonsPaddingLeft;
        float collectionBackWidth;
        int itemsGridSidePadding, itemsGridCellSize;
        float extraOffset;
    };
    for (bool own : {false, true}) {
        sizes.SetTabletState(own);
        // Nothing is loaded here, so these are the values the object starts with. The own flag
        // picks the row: true gives cells of 450 and an extra offset of -100, false gives 510 and
        // 0.
        Expect e = own ? Expect{625, 192, 665, -85, 1580, 236, 450, -100}
                       : Expect{725, 160, 579, -45, 1420, 55, 510, 0};
        EXPECT_FLOAT_EQ(sizes.promoPanelHeight(), e.promoPanelHeight);
        EXPECT_FLOAT_EQ(sizes.promoCenterPanelSpacing(), e.promoCenterPanelSpacing);
        EXPECT_FLOAT_EQ(sizes.promoButtonsWidth(), e.promoButtonsWidth);
        EXPECT_EQ(sizes.promoButtonsPaddingLeft(), e.promoButtonsPaddingLeft);
        EXPECT_FLOAT_EQ(sizes.collectionBackWidth(), e.collectionBackWidth);
        EXPECT_EQ(sizes.itemsGridSidePadding(), e.itemsGridSidePadding);
        EXPECT_EQ(sizes.itemsGridCellSize(), e.itemsGridCellSize);
        EXPECT_FLOAT_EQ(sizes.extraOffset(), e.extraOffset);
        // The grid delta and IsTablet follow the game's tablet flag, not the own one.
        EXPECT_FALSE(sizes.IsTablet());
        EXPECT_EQ(sizes.GetGridItemsDelta(), 0);
    }
    // The own flag is still true from the last pass of the loop, so the delta's step from 0 to 60
    // comes from the game's flag alone.
    game.isTablet = true;
    EXPECT_TRUE(sizes.IsTablet());
    EXPECT_EQ(sizes.GetGridItemsDelta(), 60);
}

}  // namespace

// The unit ids carry the store's names; an asset stored with the earlier platform names still works.
TEST(AdsConfigTest, UnitIdsReadTheirNamesAndTheEarlierOnes) {
    // Covers three situations: the banner ids exist only under the earlier names, the interstitial
    // id under both, and the rewarded id only under the current one.
    engine::Config::Set("AdsConfig", OrderedJson::parse(R"({"isTesting": false,
        "androidBannerUnitId": "old-b", "androidBannerUnitIdOnColoringScene": "old-bc",
        "interstitialUnitIdGooglePlay": "new-i", "androidInterstitialUnitId": "old-i",
        "rewardedUnitIdGooglePlay": "new-r"})"));
    AdsConfig ads;
    EXPECT_TRUE(ads.LoadAssets());
    EXPECT_EQ(ads.BannerUnitId(), "old-b");
    EXPECT_EQ(ads.BannerUnitIdOnColoringScene(), "old-bc");
    EXPECT_EQ(ads.InterstitialUnitId(), "new-i") << "the current name wins";
    EXPECT_EQ(ads.RewardedUnitId(), "new-r");
    // There is no fixture here to clear the store, so the section would otherwise stay for later
    // tests.
    engine::Config::Reset();
}

// Each value is read on its own and checked: one bad value, a value out of range or a name that
// means nothing is warned about and costs only itself.
TEST(ConfigCheckTest, BadValuesCostOnlyThemselves) {
    // One row: the JSON merged over the assets, a part of the warning it must cause, and a check
    // of the resulting object.
    struct Case {
        const char* overrides;
        const char* warning;
        std::function<void(const HostsConfig&)> check;
    };
    // The rows cover a wrong type, numbers at or below zero, a misspelt key and a misspelt
    // section. Rejected numbers fall back, for example updateEveryMins to 15 for both 0 and -3.
    // Where a row holds two bad numbers, the warning for the second one is sought, which shows
    // that checking goes on after the first.
    const Case cases[] = {
        {R"({"HostsConfig": {"scheme": 7, "defaultHost": "a.example", "fallbackHost": "b.example"}})",
         "HostsConfig: scheme:",
         [](const HostsConfig& h) {
             EXPECT_EQ(h.scheme, "https://");
             EXPECT_EQ(h.defaultHost, "a.example") << "a later key still counts";
             EXPECT_EQ(h.fallbackHost, "b.example");
         }},
        {R"({"HostsConfig": {"updateEveryMins": 0}})", "HostsConfig.updateEveryMins must be above 0",
         [](const HostsConfig& h) { EXPECT_EQ(h.updateEveryMins, 15); }},
        {R"({"HostsConfig": {"updateEveryMins": -3, "dataTimeout": 0}})", "HostsConfig.dataTimeout must be above 0",
         [](const HostsConfig& h) {
             EXPECT_EQ(h.updateEveryMins, 15);
             EXPECT_EQ(h.dataTimeout, 7);
         }},
        {R"({"HostsConfig": {"timeout": 0, "contentTimeout": -1}})", "HostsConfig.contentTimeout must be above 0",
         [](const HostsConfig& h) {
             EXPECT_EQ(h.timeout, 5);
             EXPECT_EQ(h.contentTimeout, 30);
         }},
        {R"({"HostsConfig": {"shceme": "http://"}})", "HostsConfig: unknown key \"shceme\"",
         [](const HostsConfig& h) { EXPECT_EQ(h.scheme, "https://"); }},
        {R"({"HostConfig": {"scheme": "http://"}})", "Unknown configuration \"HostConfig\"",
         [](const HostsConfig& h) { EXPECT_EQ(h.scheme, "https://"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides);
        // Each row starts from the plain assets; without this, the overrides of earlier rows would
        // pile up.
        Config::Reset();
        ASSERT_TRUE(Config::Load());
        // Taken after the load and before the merge, so a warning counts whether Merge or Read
        // logs it, but messages from loading do not.
        const uint64_t from = engine::Log::Memory().NextSeq();
        ASSERT_TRUE(Config::Merge(OrderedJson::parse(c.overrides)));
        HostsConfig hosts;
        Config::Read("HostsConfig", hosts);
        c.check(hosts);
        EXPECT_TRUE(engine::Log::Memory().Contains(c.warning, from));
    }
    Config::Reset();
}
