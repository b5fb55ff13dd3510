/*
 * Plays interstitial ads against a scripted ad network and checks what the ads facade does around
 * them. The table-driven test queues a script, may initialise ads, then asks for the ad through
 * the UI overlay and steps frames while sampling audio and the screen. The remaining tests call
 * the facade directly for its gates, for queries made while an ad is up and for the paid log line.
 * Scripts are queued ahead of the load or show they steer, and StartAds already makes the first
 * load.
 */
#include <functional>

#include "AdsWorld.h"
#include "engine/services/DesktopAdNetwork.h"

using engine::AdFormat;
using engine::AdLoadScript;
using engine::AdShowScript;

namespace {

// shown is compared with the number of show requests, so it is true for an ad that fails to open.
// intervalRestarts is also what the test expects for the ad being seen on screen.
struct InterstitialCase {
    const char* name;
    bool initialise;
    // Runs before StartAds, so a queued load result meets the very first load.
    std::function<void(engine::ScriptedAdNetwork&)> script;
    bool shown;             // the ad came up
    bool intervalRestarts;  // only an ad that ran to its end holds the next one back
    bool loadsAgain;        // a new interstitial is requested at the end
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const InterstitialCase& c, std::ostream* os) {
    *os << c.name;
}

class InterstitialThroughOverlay : public AdsWorld, public ::testing::WithParamInterface<InterstitialCase> {};

}  // namespace

// Whatever way the ad ends, the caller's action runs 0.5 s fade + 1.5 s after the overlay starts,
// audio stays paused while the ad is up, and the end resumes it and runs onClosed exactly once.
TEST_P(InterstitialThroughOverlay, EndPaths) {
    const InterstitialCase& c = GetParam();
    c.script(*services.ads);
    if (c.initialise) StartAds();
    ASSERT_EQ(ads->adsInitializationCompleted, c.initialise);
    // Counted after StartAds, so the initial load is not mistaken for the request made when the ad
    // ends.
    const size_t loadsBefore = services.ads->Count("load", AdFormat::Interstitial);
    const int64_t lastBefore = ads->lastTimeVideoAdShowed.unixSeconds;

    const double t0 = engine::Time::Now();
    // Stays at -1 if the action never runs, which then fails the comparison with 2.0 below.
    double actionAt = -1;
    int closed = 0;
    bool pausedWhileUp = true, cameUp = false;
    ui->AnimateTransitionAndDoAction(true, [&] {
        actionAt = engine::Time::Now() - t0;
        ads->ShowInterstitial([&] { ++closed; });
    });
    // Checked before a frame has run: the overlay pauses the audio inside the call itself.
    EXPECT_TRUE(engine::Audio::Paused());
    for (int i = 0; i < 64 * 4; ++i) {
        Frames(1);
        if (services.ads->showing()) {
            cameUp = true;
            // Latches: one frame of running audio while the ad is up turns this false for good. It
            // stays true when the ad never appears.
            pausedWhileUp = pausedWhileUp && engine::Audio::Paused();
        }
    }

    EXPECT_NEAR(actionAt, 2.0, 1e-9);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::Audio::Paused());
    EXPECT_GE(resumes, 1);
    EXPECT_EQ(services.ads->Count("show", AdFormat::Interstitial), c.shown ? 1u : 0u);
    EXPECT_EQ(soundStops, c.shown ? 1 : 0);
    // An ad that fails to open was requested once but is never seen, so this differs from the show
    // count above.
    EXPECT_EQ(cameUp, c.intervalRestarts);
    EXPECT_TRUE(pausedWhileUp);
    EXPECT_EQ(ads->lastTimeVideoAdShowed.unixSeconds != lastBefore, c.intervalRestarts);
    EXPECT_EQ(services.ads->Count("load", AdFormat::Interstitial) > loadsBefore, c.loadsAgain);
    EXPECT_TRUE(Logged("[Ads] AdMob Try show interstitial ad."));
}

// The last lambda turns the case name into the test suffix, as in EndPaths/Closed. In NotReady the
// no-fill answer is used up by the load in StartAds, so no show is requested, yet onClosed still
// runs and a new load follows.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialThroughOverlay,
    ::testing::Values(
        InterstitialCase{"Closed", true,
                         [](auto& n) { n.QueueShow(AdFormat::Interstitial, AdShowScript::Close(1)); }, true,
                         true, true},
        InterstitialCase{"ClosedWithAppPaused", true,
                         [](auto& n) {
                             // With this switched on, the expected results stay exactly those of
                             // the plain Closed case.
                             n.SetPauseAppAroundFullScreen(true);
                             n.QueueShow(AdFormat::Interstitial, AdShowScript::Close(1));
                         },
                         true, true, true},
        InterstitialCase{"FailsToOpen", true,
                         [](auto& n) { n.QueueShow(AdFormat::Interstitial, AdShowScript::FailToOpen()); },
                         true, false, true},
        InterstitialCase{"NotReady", true,
                         [](auto& n) { n.QueueLoad(AdFormat::Interstitial, AdLoadScript::NoFill()); }, false,
                         false, true},
        InterstitialCase{"NotInitialised", false, [](auto&) {}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The gates before an interstitial: initialised, a first picture opened, one loaded, and the
// interval since the last one that ran to its end.
TEST_F(AdsWorld, InterstitialGates) {
    // Consumed by the load that StartAds makes, so the test begins initialised but with nothing
    // loaded.
    services.ads->QueueLoad(AdFormat::Interstitial, AdLoadScript::NoFill());
    EXPECT_FALSE(ads->CanShowInterstitialAd()) << "not initialised";
    StartAds();
    EXPECT_TRUE(Logged("[Ads] AdMob Interstitial Ad Failed To Load! Code: 3 Message: No fill."));

    gameConfig.isFirstPictureOpened = false;
    EXPECT_FALSE(ads->CanShowInterstitialAd()) << "first picture never opened";
    gameConfig.isFirstPictureOpened = true;

    const size_t loads = services.ads->Count("load", AdFormat::Interstitial);
    EXPECT_FALSE(ads->CanShowInterstitialAd()) << "none loaded";
    // The refused query itself starts exactly one load. It is filled a frame later, which is why
    // the next query succeeds.
    EXPECT_EQ(services.ads->Count("load", AdFormat::Interstitial), loads + 1) << "asking starts a load";
    Frames(1);
    EXPECT_TRUE(ads->CanShowInterstitialAd()) << "loaded, never shown before";

    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    Frames(3);
    ASSERT_EQ(closed, 1);
    EXPECT_FALSE(ads->CanShowInterstitialAd()) << "within the interval";
    // Brackets the interval from both sides: still refused after advancing 29 s, allowed after 1 s
    // more.
    clock().Advance(29);
    EXPECT_FALSE(ads->CanShowInterstitialAd());
    clock().Advance(1);
    EXPECT_TRUE(ads->CanShowInterstitialAd()) << "interval elapsed";

    // A failed one does not restart the interval.
    services.ads->QueueShow(AdFormat::Interstitial, AdShowScript::FailToOpen());
    ads->ShowInterstitial([&] { ++closed; });
    Frames(3);
    EXPECT_EQ(closed, 2);
    // No time was advanced since the failed show, so a restarted interval would refuse here. It
    // also needs a replacement to have loaded within those three frames.
    EXPECT_TRUE(ads->CanShowInterstitialAd());
}

// The menu's lock icons ask while an ad may be up: asking never takes the ad off the screen.
TEST_F(AdsWorld, CanShowChecksDuringAFullScreenAdLeaveItShowing) {
    using Check = bool (*)(game::core::AdMobManager&);
    // Lambdas without captures convert to plain function pointers, so both queries fit one array
    // and run against both ad formats, four combinations in all.
    const Check checks[] = {
        [](game::core::AdMobManager& m) { return m.CanShowInterstitialAd(); },
        [](game::core::AdMobManager& m) { return m.CanShowRewardedAd(game::core::RewardedAdType::GetAdPicture); },
    };
    StartAds();
    Frames(2);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        for (Check check : checks) {
            // A manual ad stays up until UserCloses, so nothing but the queries could take it down
            // in the meantime.
            services.ads->QueueShow(format, AdShowScript::Manual());
            int outcomes = 0;
            if (format == AdFormat::Interstitial) {
                // Moves past the interval that the interstitial of the previous round may have
                // started.
                clock().Advance(60);
                ASSERT_TRUE(ads->CanShowInterstitialAd());
                ads->ShowInterstitial([&] { ++outcomes; });
            } else {
                ASSERT_TRUE(ads->CanShowRewardedAd(game::core::RewardedAdType::GetAdPicture));
                // All three callbacks raise the same counter, so a second answer of whatever kind
                // would be noticed.
                ads->ShowRewarded(game::core::RewardedAdType::GetAdPicture, [&] { ++outcomes; }, [&] { ++outcomes; },
                                  [&] { ++outcomes; });
            }
            Frames(2);
            check(*ads);
            Frames(2);
            // Asked again after two frames, in case the first query had an effect that shows up
            // later.
            check(*ads);
            EXPECT_TRUE(services.ads->UserCloses()) << "the ad is still up";
            // A rewarded ad closed without a reward is answered half a second after the close, so
            // one second covers both formats.
            Seconds(1);
            EXPECT_EQ(outcomes, 1) << "the caller's action ran once";
            Frames(2);
        }
    }
}

// The desktop's test ads report what they earned, so the paid lines appear as on a device.
TEST_F(AdsWorld, TheTestNetworkReportsAPaidValue) {
    engine::ServicesSettings s;
    s.testAdSeconds = 0.2;
    s.adLoadSeconds = 0;
    s.adInitSeconds = 0;
    s.testAdPaidMicros = 1200;
    // Replaces the scripted network before StartAds. services.ads still refers to the scripted
    // one, so the result is read from the callback and the log, not from its counts.
    engine::Services::SetAds(std::make_shared<engine::DesktopAdNetwork>(s, true));
    StartAds();
    Frames(4);
    clock().Advance(60);
    ASSERT_TRUE(ads->CanShowInterstitialAd());
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    // The test ad lasts 0.2 s, so it has ended by itself well within this second.
    Seconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Logged("[Ads] AdMob On Interstitial Ad Paid. Network - DesktopTestAds | Value - 1200"));
}
