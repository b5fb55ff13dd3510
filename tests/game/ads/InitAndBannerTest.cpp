/*
 * Drives the ad manager through initialisation and banner handling, then checks the calls recorded
 * by the scripted network, the banner objects and the log. Tests set the configuration and flags
 * first, start the manager and run frames so that the network's answers can arrive. The banner
 * tests vary what holds it back or rebuilds it: the splash, the first opened picture and the
 * current scene. The last test uses the plain ads manager to check its callbacks when there is no
 * network.
 */
#include <vector>

#include "AdsWorld.h"
#include "game/common/SplashScreenManager.h"

using engine::AdFormat;

namespace {

// Cases are brace-initialised in this field order, so {true, true, false} means child-directed
// with testing devices but the configured ad units.
struct ConfigCase {
    bool childDirected, testingDevices, testing;
};

}  // namespace

// The request configuration and the first loads follow the asset's switches; Init runs once.
TEST_F(AdsWorld, InitFollowsTheConfiguration) {
    for (ConfigCase c :
         {ConfigCase{false, false, false}, ConfigCase{true, true, false}, ConfigCase{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.childDirected << c.testingDevices << c.testing);
        // The scripted network is shared by all rounds; without clearing, the second round would
        // count the first one's calls too.
        services.ads->ClearCalls();
        game::core::AdMobManager* m;
        {
            engine::ConstructionScope scope;
            m = root->AddComponent<game::core::AdMobManager>();
        }
        // Only the configuration is copied, which brings the unit ids along. The hooks and
        // pointers that the fixture sets on its own manager are not carried over.
        m->config = ads->config;
        m->config.childDirected = c.childDirected;
        m->config.useTestingDevices = c.testingDevices;
        m->config.isTesting = c.testing;
        m->Init();
        // The repeated call must change nothing: the counts below still expect one initialisation
        // and one load per format.
        m->Init();
        Frames(2);

        EXPECT_EQ(services.ads->Count("initialize"), 1u);
        EXPECT_TRUE(Logged("[Ads] AdMob Initialization completed"));
        const auto& rc = services.ads->requestConfiguration();
        EXPECT_EQ(rc.testDeviceIds, c.testingDevices
                                        ? std::vector<std::string>{"Set here your testing device ID."}
                                        : std::vector<std::string>{});
        EXPECT_EQ(rc.maxAdContentRating, c.childDirected ? "G" : "");
        // With value_or(false), an unset tag and an explicit false both pass when the case is not
        // child-directed.
        EXPECT_EQ(rc.tagForChildDirectedTreatment.value_or(false), c.childDirected);
        EXPECT_EQ(rc.tagForUnderAgeOfConsent.value_or(false), c.childDirected);

        // These assertions also keep the loop below from passing without having seen a load.
        ASSERT_EQ(services.ads->Count("load", AdFormat::Rewarded), 1u);
        ASSERT_EQ(services.ads->Count("load", AdFormat::Interstitial), 1u);
        for (const auto& call : services.ads->calls()) {
            if (call.what != "load") continue;
            const bool rewarded = call.format == AdFormat::Rewarded;
            // In testing mode the configured ids "rewarded" and "interstitial" must not reach the
            // network.
            EXPECT_EQ(call.unitId, c.testing ? (rewarded ? "ca-app-pub-3940256099942544/5224354917"
                                                         : "ca-app-pub-3940256099942544/1033173712")
                                             : (rewarded ? "rewarded" : "interstitial"));
            // Only the presence of the extra is checked, not its value.
            EXPECT_EQ(call.extras.count("npa"), c.childDirected ? 1u : 0u);
        }
        // Each round removes its manager and runs a frame before the next one is added to the same
        // node.
        engine::Node::Destroy(m);
        Frames(1);
    }
}

TEST_F(AdsWorld, DisabledInTheEditorStartsNothing) {
    game::core::AdMobManager::inEditor = true;
    ads->config.disableAdsInEditor = true;
    ads->Init();
    Frames(2);
    EXPECT_EQ(services.ads->Count("initialize"), 0u);
    // Tells a start that was refused from one that is still waiting for an answer.
    EXPECT_FALSE(ads->adsInitializing);
}

TEST_F(AdsWorld, AdapterStatesAreLogged) {
    // The adapters must be in place before StartAds, because their states are logged during
    // initialisation.
    services.ads->SetAdapters({{"Ready", true, ""}, {"Sleepy", false, ""}});
    StartAds();
    EXPECT_TRUE(Logged("[Ads] AdMob Adapter: Ready is initialized."));
    EXPECT_TRUE(Logged("[Ads] AdMob Adapter: Sleepy not ready."));
}

// The banner waits for the first picture, then comes at the end of the splash or at the end of
// initialisation, whichever is later.
TEST_F(AdsWorld, BannerAfterSplashAndInitialisation) {
    game::common::SplashScreenManager* splash;
    {
        engine::ConstructionScope scope;
        splash = engine::Node::Create("Splash", root)->AddComponent<game::common::SplashScreenManager>();
    }
    // Attached before StartAds, so the manager finds a splash still showing when initialisation
    // ends.
    ui->splashScreen = splash;
    StartAds();
    EXPECT_EQ(services.ads->Count("banner create"), 0u) << "the splash is still up";
    // This has to be checked before OnHidden, after which the same line is expected in the log.
    EXPECT_TRUE(Logged("[Ads] AdMob Try show banner ad. Can show - True") == false);

    splash->OnHidden();
    Frames(1);
    ASSERT_EQ(services.ads->Count("banner create"), 1u);
    EXPECT_TRUE(Logged("[Ads] AdMob Try show banner ad. Can show - True"));
}

TEST_F(AdsWorld, BannerWhenInitialisationEndsAfterTheSplash) {
    // There is no splash object here; this flag marks the menu as already loaded, so the end of
    // initialisation is itself the moment to try the banner.
    game::core::GameSessionData::wasMenuLoaded = true;
    gameConfig.isFirstPictureOpened = false;
    StartAds();
    EXPECT_EQ(services.ads->Count("banner create"), 0u) << "no picture opened yet";
    EXPECT_TRUE(Logged("[Ads] AdMob Try show banner ad. Can show - False"));

    gameConfig.isFirstPictureOpened = true;
    // Opening a picture is only a flag change here, so the banner has to be asked for again. It is
    // created within the call, with no frame in between.
    ads->RefreshBanner();
    EXPECT_EQ(services.ads->Count("banner create"), 1u);
}

// Every scene change rebuilds the banner with the unit of the scene it is in, and the banner's
// height becomes the bottom offset the layouts keep free.
TEST_F(AdsWorld, BannerFollowsTheScene) {
    std::vector<float> offsets;
    gameConfig.onOffsetChange.Add([&](float o) { offsets.push_back(o); });
    services.ads->SetBannerHeight(168);
    StartAds();

    struct Step {
        const char* scene;
        const char* unit;
    };
    // Holding the replaced banner keeps the object alive, so it can still be asked whether it was
    // destroyed.
    std::shared_ptr<engine::BannerView> previous;
    // The menu comes twice to show that its unit returns after the colouring scene.
    for (Step s :
         {Step{kMenu, "banner-menu"}, Step{kColoring, "banner-coloring"}, Step{kMenu, "banner-menu"}}) {
        SCOPED_TRACE(s.scene);
        app().scenes().LoadScene(s.scene);
        Frames(2);
        auto banner = services.ads->banner();
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->unitId(), s.unit);
        EXPECT_TRUE(banner->visible());
        if (previous) {
            EXPECT_TRUE(previous->destroyed());
        }
        previous = banner;
    }
    // Three banners of height 168 give a single event, since the second and third leave the offset
    // as it was.
    EXPECT_EQ(offsets, std::vector<float>{168}) << "raised only when the height changes";
    EXPECT_FLOAT_EQ(gameConfig.bannerSizePx, 168);
    EXPECT_TRUE(Logged("[Ads] AdMob Refresh Banner ad."));
    EXPECT_TRUE(Logged("[Ads] AdMob Banner Loaded"));

    // Hiding keeps the banner: the same object, still held in previous, becomes visible again
    // afterwards.
    ads->HideBannerState(true);
    EXPECT_FALSE(previous->visible());
    EXPECT_TRUE(Logged("[Ads] AdMob Hide Banner State - True"));
    ads->HideBannerState(false);
    EXPECT_TRUE(previous->visible());
}

TEST_F(AdsWorld, NoAdNetworkRunsTheFallbackAtOnce) {
    game::core::AdsManager* facade;
    {
        engine::ConstructionScope scope;
        facade = root->AddComponent<game::core::AdsManager>();
    }
    // The overlay pauses global audio through its pauseMusic hook; this hook lifts that pause,
    // which is checked after the interstitial.
    facade->resumeAudio = [] { engine::Audio::SetPaused(false); };
    EXPECT_TRUE(facade->CanShowInterstitialAd());
    EXPECT_TRUE(facade->CanShowRewardedAd(game::core::RewardedAdType::GetPublication));
    int closed = 0, notLoaded = 0, others = 0;
    ui->AnimateTransitionAndDoAction(true, [&] { facade->ShowInterstitial([&] { ++closed; }); });
    // 2.5 s is exactly 160 frames of 1/64 s, giving the transition time to reach its action.
    Seconds(2.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::Audio::Paused());
    // The two other callbacks share a counter, so a call to either one fails the test. The
    // not-loaded callback must run before ShowRewarded returns, as no frame follows.
    facade->ShowRewarded(
        game::core::RewardedAdType::GetPublication, [&] { ++others; }, [&] { ++others; },
        [&] { ++notLoaded; });
    EXPECT_EQ(notLoaded, 1);
    EXPECT_EQ(others, 0);
}
