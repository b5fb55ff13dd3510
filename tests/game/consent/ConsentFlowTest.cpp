/*
 * Drives AdMobConsentManager with scripted consent answers and checks what it sets off: the
 * session's completion flag, the start of ads and analytics, and the consent passed to the
 * mediated network. The fixture adds Firebase, analytics and consent components to the world that
 * AdsWorld provides and wires them together. A test scripts the consent service first, calls
 * UpdateConsentStatus, moves time forward so that the answers arrive, then reads the session
 * flags, the log and the calls the services recorded.
 */
#include <functional>

#include "../ads/AdsWorld.h"
#include "engine/platform/Preferences.h"
#include "game/common/SplashScreenManager.h"
#include "game/core/Analytics/FirebaseManager.h"
#include "game/core/Consent/AdMobConsentManager.h"

using engine::ScriptedConsent;
using game::core::AdMobConsentManager;
using game::core::GameSessionData;

namespace {

using Answer = ScriptedConsent::FormAnswer;

// One way through the flow. The script runs after the region has been set to the EEA, so a row can
// override that.
struct ConsentCase {
    const char* name;
    std::function<void(ScriptedConsent&)> script;
    bool completesInTheCall;  // no waiting for the update's answer
    bool consentGiven;        // what the mediated network is told
};

// GoogleTest finds this through the argument's namespace and prints the row's name instead of its
// raw bytes, so it has to stay in the same namespace as ConsentCase.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsentWorld : public AdsWorld {
protected:
    ConsentWorld() {
        // The scope covers both adding the components and wiring them. The other places in these
        // tests that add components open one first as well.
        engine::ConstructionScope scope;
        firebase = root->AddComponent<game::core::FirebaseManager>();
        analytics = root->AddComponent<game::core::AnalyticsManager>();
        analytics->firebase = firebase;
        consent = root->AddComponent<AdMobConsentManager>();
        consent->config = &gameConfig;
        consent->adsManager = ads;
        consent->analytics = analytics;
    }
    game::core::FirebaseManager* firebase = nullptr;
    game::core::AnalyticsManager* analytics = nullptr;
    AdMobConsentManager* consent = nullptr;
};

// ConsentWorld is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ConsentOutcomes : public ConsentWorld, public ::testing::WithParamInterface<ConsentCase> {};

}  // namespace

// Every way through the flow completes it exactly once: the splash flag is set, ads and analytics
// start once, and the mediated network hears the player's real answer.
TEST_P(ConsentOutcomes, CompletesOnce) {
    const ConsentCase& c = GetParam();
    services.consent->SetRegionEea(true);
    c.script(*services.consent);

    consent->UpdateConsentStatus();
    // Looked at before any time passes: only a choice stored earlier may complete the flow inside
    // the call, and NeedRequest must say the opposite of the flag.
    EXPECT_EQ(GameSessionData::wasConsentCompleted, c.completesInTheCall);
    EXPECT_EQ(consent->NeedRequest(), !c.completesInTheCall);
    // Gives the scripted update and form time to answer.
    Seconds(1);

    EXPECT_TRUE(consent->wasCompleted);
    EXPECT_TRUE(GameSessionData::wasConsentCompleted);
    EXPECT_FALSE(consent->NeedRequest());
    // Exact counts matter most for ConsentedBefore: it finishes inside the call, and anything that
    // arrives during the following second must not finish it again.
    EXPECT_EQ(LoggedCount("[Consent] Finish."), 1u);
    EXPECT_EQ(LoggedCount("[Consent] Initialize Ads And Analytics"), 1u);
    EXPECT_EQ(services.ads->Count("initialize"), 1u);
    EXPECT_EQ(LoggedCount("[Analytics] Try Init Analytics."), 1u);
    const auto& mediation = services.consent->mediationConsent();
    // Fatal if the key is absent, because at() below would throw.
    ASSERT_EQ(mediation.count("gdpr.consent"), 1u);
    EXPECT_EQ(mediation.at("gdpr.consent"), c.consentGiven);
    EXPECT_EQ(mediation.at("privacy.consent"), c.consentGiven);
}

// Finishing the flow is not the same as consenting. A stored consent, a region without a form and
// an accepted form report true; a refusal, a dismissal and both kinds of error report false. The
// row names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Consent, ConsentOutcomes,
    ::testing::Values(
        ConsentCase{"ConsentedBefore",
                    [](auto&) { engine::Preferences::SetString(ScriptedConsent::kChoiceKey, "consented"); },
                    true, true},
        ConsentCase{"NotRequired", [](auto& s) { s.SetRegionEea(false); }, false, true},
        ConsentCase{"FormConsent", [](auto& s) { s.SetFormAnswer(Answer::Consent); }, false, true},
        ConsentCase{"FormRefused", [](auto& s) { s.SetFormAnswer(Answer::Refuse); }, false, false},
        ConsentCase{"FormDismissedWithoutChoice", [](auto& s) { s.SetFormAnswer(Answer::Dismiss); }, false,
                    false},
        ConsentCase{"UpdateError",
                    [](auto& s) {
                        s.SetUpdateError(engine::FormError{2, "offline"});
                    },
                    false, false},
        ConsentCase{"FormError", [](auto& s) { s.SetFormAnswer(Answer::Error); }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentWorld, ErrorsAreLoggedAndDoNotBlock) {
    services.consent->SetUpdateError(engine::FormError{2, "The network is down."});
    consent->UpdateConsentStatus();
    Seconds(0.5);
    // The error's own text is logged behind the "[Consent] " prefix, and the flow still completes.
    EXPECT_TRUE(Logged("[Consent] The network is down."));
    EXPECT_TRUE(GameSessionData::wasConsentCompleted);
}

TEST_F(ConsentWorld, TestingResetsTheStoredConsentFirstAndAsksAsTheEea) {
    // Left in place, this choice would complete the flow inside the call, as the ConsentedBefore
    // row shows. The reset therefore has to come before the stored choice is consulted.
    engine::Preferences::SetString(ScriptedConsent::kChoiceKey, "consented");
    gameConfig.isTestingConsent = true;
    gameConfig.resetConsentOnLaunchApp = true;
    // With a manual answer the form stays open until a test answers it, so the waiting state can
    // be inspected.
    services.consent->SetFormAnswer(Answer::Manual);
    consent->UpdateConsentStatus();
    // The list must not be empty, since front() on an empty container is undefined.
    ASSERT_FALSE(services.consent->calls().empty());
    EXPECT_EQ(services.consent->calls().front(), "reset");
    EXPECT_EQ(services.consent->lastParameters().debugGeography, engine::DebugGeography::EEA);
    EXPECT_FALSE(services.consent->lastParameters().tagForUnderAgeOfConsent);
    EXPECT_TRUE(Logged("[Consent] Testing mode enabled."));
    EXPECT_FALSE(GameSessionData::wasConsentCompleted) << "the old consent was forgotten";
    Seconds(0.5);
    EXPECT_TRUE(Logged("[Consent] Consent info updated. Status --> Required"));
    EXPECT_TRUE(services.consent->formOpen());
}

namespace {

// Records what the session looked like when the ads were started.
struct ProbeAds : game::core::AdsManager {
    // Takes its snapshots at the moment of the call, because by the end of the test the flag is
    // set and analytics has started whatever the order was. The base Init is not called.
    void Init() override {
        flagAtInit = GameSessionData::wasConsentCompleted;
        analyticsStartedBefore = analyticsStarted();
        ++inits;
    }
    bool flagAtInit = false, analyticsStartedBefore = false;
    // Has to be assigned before Init runs; calling an empty std::function throws.
    std::function<bool()> analyticsStarted;
    int inits = 0;
};

}  // namespace

TEST_F(ConsentWorld, TheFlagIsSetBeforeAdsStartAndAdsBeforeAnalytics) {
    ProbeAds* probe;
    {
        engine::ConstructionScope scope;
        probe = root->AddComponent<ProbeAds>();
    }
    probe->analyticsStarted = [this] { return Logged("[Analytics] Try Init Analytics."); };
    // Swaps the fixture's ads manager for the probe, which must happen before the flow begins.
    consent->adsManager = probe;
    // No form is needed outside the EEA, so the flow finishes without an answer from the test.
    services.consent->SetRegionEea(false);
    consent->UpdateConsentStatus();
    Seconds(0.5);
    ASSERT_EQ(probe->inits, 1);
    EXPECT_TRUE(probe->flagAtInit);
    // The analytics line is absent when ads start and present afterwards, which together prove the
    // order.
    EXPECT_FALSE(probe->analyticsStartedBefore);
    EXPECT_TRUE(Logged("[Analytics] Try Init Analytics."));
}

// The whole start-up end: the splash, with the catalogue flags already set, waits on the consent
// form; a form closed without a choice still lets it fade, and ads and analytics start.
TEST_F(ConsentWorld, ClosingTheFormWithoutAChoiceLetsTheSplashGo) {
    game::common::SplashScreenManager* splash;
    {
        engine::ConstructionScope scope;
        auto* n = engine::Node::Create("Splash", root);
        auto* group = n->AddComponent<engine::ui::CanvasGroup>();
        splash = n->AddComponent<game::common::SplashScreenManager>();
        splash->canvasGroup = group;
    }
    ui->splashScreen = splash;
    Frames(1);
    // Set by hand to meet the splash's other conditions, leaving consent as the one still open.
    GameSessionData::wasContentCatalogUpdated = true;
    GameSessionData::wasDataDeserialised = true;
    ui->ShowFirstScene();

    services.consent->SetRegionEea(true);
    services.consent->SetFormAnswer(Answer::Manual);
    consent->UpdateConsentStatus();
    // Longer than the three seconds that are enough once the form is answered, so a menu that has
    // not loaded shows real waiting and not a slow fade.
    Seconds(5);
    ASSERT_TRUE(services.consent->formOpen());
    EXPECT_FALSE(GameSessionData::wasMenuLoaded) << "the splash waits for the player";

    ASSERT_TRUE(services.consent->Answer(Answer::Dismiss));
    Seconds(3);
    EXPECT_TRUE(GameSessionData::wasConsentCompleted);
    EXPECT_TRUE(GameSessionData::wasMenuLoaded);
    // Ads start even though no choice was made; the dismissal affects the consent value, not
    // whether they run.
    EXPECT_TRUE(ads->adsInitializationCompleted);
    EXPECT_TRUE(Logged("[Firebase] Init start."));
    // The start of Firebase is logged before it is ready, so its completion flag is checked only
    // after more time has passed.
    Seconds(5);
    EXPECT_TRUE(GameSessionData::wasFirebaseInited);
}
