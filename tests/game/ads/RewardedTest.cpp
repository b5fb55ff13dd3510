/*
 * Checks that a rewarded ad request is answered by exactly one of its three callbacks. A table
 * scripts reward, close and failure in different orders and runs them through the overlay,
 * comparing counters taken before and after. Further tests ask before initialisation, ask with
 * nothing loaded, and use a hand-driven ad whose reward arrives after the close was answered. The
 * timing rests on a short wait after the close, during which a late reward still counts.
 */
#include <functional>
#include <map>

#include "AdsWorld.h"
#include "engine/platform/Preferences.h"
#include "game/utils/CommonStrings.h"

using engine::AdFormat;
using engine::AdLoadScript;
using engine::AdShowScript;
using game::core::RewardedAdType;

namespace {

struct RewardedCase {
    const char* name;
    bool initialise;
    std::function<void(engine::ScriptedAdNetwork&)> script;
    const char* action;  // the one caller action that runs
    // Zero means the delay is not checked for this case.
    double afterClose;   // onClosed: seconds after the ad closed
    bool counted;        // rewarded count and interval
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedOutcomes : public AdsWorld, public ::testing::WithParamInterface<RewardedCase> {};

// Reads the stored count, taking a missing key as 0.
int RewardedWatched() {
    return engine::Preferences::GetInt(game::utils::CommonStrings::RewardedWatchedKey, 0);
}

}  // namespace

// Exactly one of the caller's three actions runs, whatever order reward and close come in, and
// the audio the overlay paused is resumed on every path.
TEST_P(RewardedOutcomes, OneActionEachWay) {
    const RewardedCase& c = GetParam();
    c.script(*services.ads);
    if (c.initialise) StartAds();
    // Taken as a baseline, so the check is on the change and not on the stored total.
    const int watchedBefore = RewardedWatched();
    const int64_t lastBefore = ads->lastTimeVideoAdShowed.unixSeconds;
    const size_t loadsBefore = services.ads->Count("load", AdFormat::Rewarded);

    std::map<std::string, int> runs;
    double closedAt = -1, actionAt = -1;
    // Hooked onto the ad loaded now, before the flow starts, since a new one is requested later.
    // The pointer is tested because a case may leave nothing loaded.
    if (auto ad = ads->_rewardedAd) ad->onClosed.Add([&] { closedAt = engine::Time::Now(); });
    auto action = [&](const char* name) {
        // name is copied because it is a parameter of the outer lambda and is gone once that
        // returns. The counters outlive the flow, so they are taken by reference.
        return [&, name] {
            ++runs[name];
            actionAt = engine::Time::Now();
        };
    };
    ui->AnimateTransitionAndDoAction(true, [&] {
        ads->ShowRewarded(RewardedAdType::GetPublication, action("complete"), action("closed"),
                          action("notLoaded"));
    });
    Seconds(5);

    // Comes before the indexed lookup below, because operator[] would insert a missing name and
    // change the size.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[c.action], 1);
    EXPECT_EQ(ads->rewardedAdTypeNowShowed, RewardedAdType::GetPublication);
    EXPECT_FALSE(engine::Audio::Paused());
    EXPECT_EQ(RewardedWatched(), watchedBefore + (c.counted ? 1 : 0));
    EXPECT_EQ(ads->lastTimeVideoAdShowed.unixSeconds != lastBefore, c.counted);
    EXPECT_GT(services.ads->Count("load", AdFormat::Rewarded), loadsBefore) << "a new one is requested";
    if (c.afterClose > 0) {
        ASSERT_GE(closedAt, 0);
        // Half a frame of tolerance, so the answer must fall on the very frame nearest to the
        // expected delay.
        EXPECT_NEAR(actionAt - closedAt, c.afterClose, kFrame / 2);
    }
}

// An unrewarded close is answered after 0.5 s. In RewardSoonAfterClose the close comes at 1 s and
// the reward at 1.3 s. That is 0.3 s later and inside the wait, so "complete" runs and the view is
// counted.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedOutcomes,
    ::testing::Values(
        RewardedCase{"RewardThenClose", true,
                     [](auto& n) { n.QueueShow(AdFormat::Rewarded, AdShowScript::RewardThenClose(0.5, 1)); },
                     "complete", 0, true},
        RewardedCase{"ClosedEarly", true,
                     [](auto& n) { n.QueueShow(AdFormat::Rewarded, AdShowScript::Close(1)); }, "closed", 0.5,
                     false},
        RewardedCase{"RewardSoonAfterClose", true,
                     [](auto& n) { n.QueueShow(AdFormat::Rewarded, AdShowScript::CloseThenReward(1, 1.3)); },
                     "complete", 0, true},
        RewardedCase{"FailsToOpen", true,
                     [](auto& n) { n.QueueShow(AdFormat::Rewarded, AdShowScript::FailToOpen()); },
                     "notLoaded", 0, false},
        RewardedCase{"NothingLoaded", true,
                     [](auto& n) { n.QueueLoad(AdFormat::Rewarded, AdLoadScript::NoFill()); }, "notLoaded", 0,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsWorld, RewardedBeforeInitialisationIsNotLoaded) {
    int notLoaded = 0, others = 0;
    // Stands in for the overlay, which would have paused the audio. The refusal has to resume it
    // just as a finished ad does.
    engine::Audio::SetPaused(true);
    ads->ShowRewarded(
        RewardedAdType::GetAdPicture, [&] { ++others; }, [&] { ++others; }, [&] { ++notLoaded; });
    Seconds(1);
    EXPECT_EQ(notLoaded, 1);
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(engine::Audio::Paused());
    // Without a format the count covers loads of both kinds of ad.
    EXPECT_EQ(services.ads->Count("load"), 0u) << "nothing is requested before initialisation";
}

TEST_F(AdsWorld, CanShowRewardedLoadsWhenNothingIsReady) {
    services.ads->QueueLoad(AdFormat::Rewarded, AdLoadScript::NoFill());
    StartAds();
    EXPECT_TRUE(Logged("[Ads] AdMob Rewarded Ad failed to load an ad with error : Code: 3 Message: No fill."));
    const size_t loads = services.ads->Count("load", AdFormat::Rewarded);
    EXPECT_FALSE(ads->CanShowRewardedAd(RewardedAdType::GetAdPicture));
    // The refused query starts one load, which is filled on the next frame.
    EXPECT_EQ(services.ads->Count("load", AdFormat::Rewarded), loads + 1);
    Frames(1);
    EXPECT_TRUE(ads->CanShowRewardedAd(RewardedAdType::GetAdPicture));
    // The second query found an ad ready, so it must not request another.
    EXPECT_EQ(services.ads->Count("load", AdFormat::Rewarded), loads + 1);
}

namespace {

// A network that still hands over the reward long after the close (and after being destroyed),
// as a misbehaving device network may.
class LateRewardAd : public engine::FullScreenAd {
public:
    engine::AdFormat format() const override { return engine::AdFormat::Rewarded; }
    // Returns a reference, so the string has to be a member and not a temporary.
    const std::string& unitId() const override { return unit_; }
    bool CanShowAd() const override { return !shown_; }
    // Stores the callback without calling it, so the test decides when the reward arrives.
    void Show(std::function<void(const engine::AdReward&)> onReward) override {
        shown_ = true;
        reward = std::move(onReward);
    }
    // Deliberately keeps the stored callback, so a reward can still be delivered after the facade
    // has let go of the ad.
    void Destroy() override {}
    std::string AdSourceName() const override { return "Late"; }
    std::function<void(const engine::AdReward&)> reward;

private:
    std::string unit_ = "late";
    bool shown_ = false;
};

}  // namespace

TEST_F(AdsWorld, RewardAfterTheCloseWasAnsweredRunsNothingMore) {
    StartAds();
    auto late = std::make_shared<LateRewardAd>();
    // Put in after StartAds, so it takes the place of the ad loaded there.
    ads->_rewardedAd = late;
    int complete = 0, closed = 0, notLoaded = 0;
    ads->ShowRewarded(
        RewardedAdType::GetAdPicture, [&] { ++complete; }, [&] { ++closed; }, [&] { ++notLoaded; });
    late->onClosed.Invoke();
    // Longer than the half-second wait, so the close has been answered by the time the reward is
    // handed over.
    Seconds(1);
    ASSERT_EQ(closed, 1);
    // Calling an empty std::function throws, so the test stops here if Show never stored one.
    ASSERT_TRUE(late->reward);
    late->reward(engine::AdReward{});
    Seconds(1);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(notLoaded, 0);
    // The late reward must not raise the stored count either.
    EXPECT_EQ(RewardedWatched(), 0);
}
