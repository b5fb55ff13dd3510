/*
 * Checks when analytics starts and which events reach a scripted back-end. The fixture adds the
 * manager and its Firebase wrapper to the ads world and links them by hand. Tests start the
 * manager with Init, let the start delay pass and read the recorded events. A static session flag
 * says whether the back-end is ready, and some tests set it themselves to skip the start or to
 * isolate another condition.
 */
#include "../ads/AdsWorld.h"
#include "game/core/Analytics/FirebaseManager.h"
#include "game/core/Analytics/IosTrackingManager.h"

using engine::DependencyStatus;
using game::core::AnalyticsManager;
using game::core::FirebaseManager;
using game::core::GameSessionData;

namespace {

class AnalyticsWorld : public AdsWorld {
protected:
    AnalyticsWorld() {
        engine::ConstructionScope scope;
        firebase = root->AddComponent<FirebaseManager>();
        analytics = root->AddComponent<AnalyticsManager>();
        // Linked by hand so that a test can take the wrapper away again by setting this to null.
        analytics->firebase = firebase;
    }
    const std::vector<engine::ScriptedAnalytics::Event>& events() const {
        return services.analytics->events();
    }

    FirebaseManager* firebase = nullptr;
    AnalyticsManager* analytics = nullptr;
};

// Gives an empty string when the parameter holds a number, so a wrong type fails the comparison
// instead of throwing.
std::string Text(const engine::AnalyticsParam& p) {
    auto* s = std::get_if<std::string>(&p.value);
    return s ? *s : "";
}

}  // namespace

// The back-end is asked 5 s after the start; until it answers "available" a picture opening sends
// nothing, afterwards it sends "pic_open" with "<category>_<picture>".
TEST_F(AnalyticsWorld, PicOpenOnceTheBackEndIsReady) {
    analytics->Init();
    EXPECT_TRUE(Logged("[Analytics] Try Init Analytics."));
    EXPECT_TRUE(Logged("[Firebase] Init start."));
    // Stops just short of the delay: no check after 4.9 s, exactly one after 5.1 s.
    Seconds(4.9);
    EXPECT_EQ(services.analytics->checks(), 0u);
    analytics->LogOnPicOpen(3, "early");
    EXPECT_TRUE(events().empty()) << "sent before initialisation";

    Seconds(0.2);
    EXPECT_EQ(services.analytics->checks(), 1u);
    EXPECT_TRUE(GameSessionData::wasFirebaseInited);
    EXPECT_TRUE(Logged("[Firebase] Init compelete."));
    EXPECT_TRUE(services.crashes->uncaughtExceptionsFatal());

    analytics->LogOnPicOpen(12, "rose");
    analytics->LogOnPicOpen("7", "tulip");
    // Exactly two: the early opening was dropped, not kept and sent once the back-end was ready.
    ASSERT_EQ(events().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(events()[i].name, "pic_open");
        ASSERT_EQ(events()[i].params.size(), 1u);
        EXPECT_EQ(events()[i].params[0].name, "pic_name");
    }
    EXPECT_EQ(Text(events()[0].params[0]), "12_rose");
    EXPECT_EQ(Text(events()[1].params[0]), "7_tulip");
    EXPECT_TRUE(Logged("[Firebase] Try send log on pic open: 12_rose"));
    EXPECT_TRUE(Logged("[Firebase] Success sending log - pic_open"));
}

TEST_F(AnalyticsWorld, UnresolvedDependenciesLeaveItOff) {
    // Set before Init, because the status is fetched later, when the delay has passed.
    services.analytics->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    analytics->Init();
    Seconds(6);
    EXPECT_FALSE(GameSessionData::wasFirebaseInited);
    EXPECT_TRUE(
        Logged("[Firebase] Init error. Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Crash reporting is switched to fatal by a successful start, so a failed one leaves it as it
    // was.
    EXPECT_FALSE(services.crashes->uncaughtExceptionsFatal());
    analytics->LogOnPicOpen(1, "rose");
    EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsWorld, InTheEditorNothingStartsOrIsSent) {
    AnalyticsManager::inEditor = true;
    analytics->Init();
    Seconds(6);
    EXPECT_EQ(services.analytics->checks(), 0u);
    EXPECT_FALSE(Logged("[Firebase] Init start."));
    // Forces the ready flag on, which shows that running in the editor is enough by itself to hold
    // events back.
    GameSessionData::wasFirebaseInited = true;
    analytics->LogOnPicOpen(1, "rose");
    EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsWorld, WithoutTheBackEndWrapperNothingHappens) {
    // Both starting and logging must cope with a missing wrapper.
    analytics->firebase = nullptr;
    analytics->Init();
    analytics->LogOnPicOpen(1, "rose");
    Seconds(6);
    EXPECT_EQ(services.analytics->checks(), 0u);
    EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsWorld, TypedParametersReachTheBackEnd) {
    // Opens the way for events directly, without Init and its delay.
    GameSessionData::wasFirebaseInited = true;
    firebase->LogEvent("level", "score", int64_t{42});
    firebase->LogEvent("level", "ratio", 0.5);
    firebase->LogEvent("ping");
    ASSERT_EQ(events().size(), 3u);
    // std::get throws if the value was stored as another type, so this checks the type as well as
    // the number.
    EXPECT_EQ(std::get<int64_t>(events()[0].params[0].value), 42);
    EXPECT_DOUBLE_EQ(std::get<double>(events()[1].params[0].value), 0.5);
    EXPECT_TRUE(events()[2].params.empty());
}

TEST_F(AnalyticsWorld, TrackingAuthorisationAnswersAtOnce) {
    // Declared outside the block so that the construction scope has ended before the component is
    // used.
    game::core::IosTrackingManager* tracking;
    {
        engine::ConstructionScope scope;
        tracking = root->AddComponent<game::core::IosTrackingManager>();
    }
    EXPECT_FALSE(tracking->NeedRequest());
    int done = 0;
    tracking->RequestAuthorizationTracking([&] { ++done; });
    // No frame runs in between, so the callback was called inside the request itself.
    EXPECT_EQ(done, 1);
}
