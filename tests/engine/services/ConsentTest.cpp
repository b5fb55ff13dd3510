/*
 * Walks a scripted consent service through its two steps: an update that settles whether consent
 * is required, then a form that is shown only when it is. Both steps report through callbacks on a
 * later frame, so frames must run between a call and its check. The player's choice is kept
 * outside the service object, which lets a second object in the same game pick it up. Being
 * allowed to request ads and having consent are separate answers throughout.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/services/ScriptedConsent.h"

using namespace engine;
using Answer = ScriptedConsent::FormAnswer;

namespace {

// One row of the outcome table: the script for the service first, then the state expected after
// the update and after the form.
struct Flow {
    const char* name;
    bool eea;
    DebugGeography geography;
    std::optional<FormError> updateError;
    Answer answer;
    // Expected:
    bool updateFailed;
    ConsentStatus afterUpdate;
    bool formShown;
    bool formFailed;
    ConsentStatus afterForm;
    bool canRequestAds;
    bool consentGiven;
};

}  // namespace

TEST(Consent, FlowOutcomes) {
    const FormError err{1, "offline"};
    const std::vector<Flow> table = {
        {"outside the EEA", false, DebugGeography::Disabled, {}, Answer::Consent, false, ConsentStatus::NotRequired, false,
         false, ConsentStatus::NotRequired, true, true},
        {"EEA, player consents", true, DebugGeography::Disabled, {}, Answer::Consent, false, ConsentStatus::Required, true,
         false, ConsentStatus::Obtained, true, true},
        {"EEA, player refuses", true, DebugGeography::Disabled, {}, Answer::Refuse, false, ConsentStatus::Required, true,
         false, ConsentStatus::Obtained, true, false},
        {"EEA, form dismissed", true, DebugGeography::Disabled, {}, Answer::Dismiss, false, ConsentStatus::Required, true,
         false, ConsentStatus::Required, false, false},
        {"EEA, form error", true, DebugGeography::Disabled, {}, Answer::Error, false, ConsentStatus::Required, true, true,
         ConsentStatus::Required, false, false},
        {"update error", true, DebugGeography::Disabled, err, Answer::Consent, true, ConsentStatus::Unknown, false, false,
         ConsentStatus::Unknown, false, false},
        {"debug geography forces the EEA", false, DebugGeography::EEA, {}, Answer::Consent, false,
         ConsentStatus::Required, true, false, ConsentStatus::Obtained, true, true},
    };
    for (const auto& f : table) {
        SCOPED_TRACE(f.name);
        // A new game for each row keeps choices apart: the update error row expects Unknown, which
        // a choice stored by an earlier row would turn into Obtained.
        testsupport::HeadlessGame game;
        auto c = std::make_shared<ScriptedConsent>();
        c->SetRegionEea(f.eea);
        c->SetUpdateError(f.updateError);
        c->SetFormAnswer(f.answer);
        ConsentRequestParameters p;
        p.debugGeography = f.geography;
        // The outer optional tells whether the callback ran, the inner one whether it carried an
        // error. A plain optional could not tell success from a callback that never came.
        std::optional<std::optional<FormError>> updated, formDone;
        c->Update(p, [&](std::optional<FormError> e) { updated = e; });
        EXPECT_FALSE(updated) << "never inside the call";
        game.RunFrames(1);
        ASSERT_TRUE(updated);
        EXPECT_EQ(updated->has_value(), f.updateFailed);
        EXPECT_EQ(c->Status(), f.afterUpdate);
        // Called in every row, even after a failed update. Where no form is needed the callback
        // still arrives, without an error and with the status unchanged.
        c->LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { formDone = e; });
        EXPECT_FALSE(formDone);
        game.RunFrames(1);
        ASSERT_TRUE(formDone);
        EXPECT_EQ(c->Count("form shown") == 1, f.formShown);
        EXPECT_EQ(formDone->has_value(), f.formFailed);
        EXPECT_EQ(c->Status(), f.afterForm);
        // A refusal is still a choice: that row ends Obtained with ads allowed but consent not
        // given. A dismissed form leaves the status Required and ads blocked.
        EXPECT_EQ(c->CanRequestAds(), f.canRequestAds);
        EXPECT_EQ(c->ConsentGiven(), f.consentGiven);
    }
}

TEST(Consent, AStoredChoiceAnswersBeforeTheUpdateAndResetForgetsIt) {
    testsupport::HeadlessGame game;
    {
        auto first = std::make_shared<ScriptedConsent>();
        first->SetRegionEea(true);
        first->Update({}, nullptr);
        game.RunFrames(1);
        first->LoadAndShowConsentFormIfRequired(nullptr);
        game.RunFrames(1);
        ASSERT_TRUE(first->CanRequestAds());
    }
    auto next = std::make_shared<ScriptedConsent>();  // the next launch
    next->SetRegionEea(true);
    // No update has run on this object, so the answer can come only from what the first one
    // stored.
    EXPECT_TRUE(next->CanRequestAds());
    EXPECT_EQ(next->Status(), ConsentStatus::Obtained);
    next->Reset();
    EXPECT_FALSE(next->CanRequestAds());
    EXPECT_EQ(next->Status(), ConsentStatus::Unknown);
    EXPECT_EQ(next->Count("reset"), 1u);
}

TEST(Consent, AManualFormWaitsForThePlayersChoice) {
    testsupport::HeadlessGame game;
    auto c = std::make_shared<ScriptedConsent>();
    c->SetRegionEea(true);
    c->SetFormAnswer(Answer::Manual);
    c->Update({}, nullptr);
    game.RunFrames(1);
    bool done = false;
    c->LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { done = true; });
    game.RunFrames(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(c->formOpen());
    // The first answer closes the form and returns true; the second finds no open form and returns
    // false, so the refusal stands.
    EXPECT_TRUE(c->Answer(Answer::Refuse));
    EXPECT_FALSE(c->Answer(Answer::Consent));
    game.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(c->CanRequestAds());
    EXPECT_FALSE(c->ConsentGiven());
    c->SetMediationConsent("gdpr.consent", false);
    EXPECT_FALSE(c->mediationConsent().at("gdpr.consent"));
}
