#include <gtest/gtest.h>

#include <cstdlib>


#include "HeadlessGame.h"
#include "Shots.h"
#include "engine/core/Time.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/services/DesktopAdNetwork.h"
#include "engine/services/ScriptedAdNetwork.h"

using namespace engine;

namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    testsupport::HeadlessGame game;
    std::vector<std::string> events;  // "<what>@<seconds since the call, 2 decimals>"
    int64_t callFrame = 0;
    double callTime = 0;
    bool sameFrame = false;

    void Mark() {
        callFrame = Time::FrameCount();
        callTime = Time::UnscaledNow();
    }
    void Note(const std::string& what) {
        if (Time::FrameCount() <= callFrame) sameFrame = true;
        char buf[32];
        std::snprintf(buf, sizeof buf, "@%.2f", Time::UnscaledNow() - callTime);
        events.push_back(what + buf);
    }
    std::shared_ptr<FullScreenAd> Load(AdNetwork& net, AdFormat format) {
        std::shared_ptr<FullScreenAd> ad;
        bool done = false;
        auto cb = [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
            ad = a;
            done = true;
            if (e) Note("load failed " + std::to_string(e->code));
        };
        Mark();
        if (format == AdFormat::Interstitial)
            net.LoadInterstitial("unit", {}, cb);
        else
            net.LoadRewarded("unit", {}, cb);
        game.RunUntil([&] { return done; }, 5);
        return ad;
    }
    void Show(FullScreenAd& ad) {
        ad.onOpened.Add([this] { Note("opened"); });
        ad.onClosed.Add([this] { Note("closed"); });
        ad.onFailedToOpen.Add([this](const AdError& e) { Note("failed " + std::to_string(e.code)); });
        Mark();
        ad.Show([this](const AdReward&) { Note("reward"); });
    }
};

struct Outcome {
    const char* name;
    AdFormat format;
    AdLoadScript load;
    AdShowScript show;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(AdNetworkTest, OutcomesPerFormatArriveOnLaterFramesInScriptOrder) {
    // A callback "at 0" comes one frame (0.02 s) later.
    const std::vector<Outcome> table = {
        {"interstitial fill", AdFormat::Interstitial, AdLoadScript::Fill(), AdShowScript::Close(0.5),
         {"opened@0.02", "closed@0.50"}},
        {"interstitial no fill", AdFormat::Interstitial, AdLoadScript::NoFill({3, "No fill."}, 0.25), {},
         {"load failed 3@0.25"}},
        {"interstitial fail to open", AdFormat::Interstitial, AdLoadScript::Fill(), AdShowScript::FailToOpen({7, "x"}),
         {"failed 7@0.02"}},
        {"rewarded reward then close", AdFormat::Rewarded, AdLoadScript::Fill(), AdShowScript::RewardThenClose(0.2, 0.4),
         {"opened@0.02", "reward@0.20", "closed@0.40"}},
        {"rewarded close then reward", AdFormat::Rewarded, AdLoadScript::Fill(), AdShowScript::CloseThenReward(0.3, 0.6),
         {"opened@0.02", "closed@0.30", "reward@0.60"}},
        {"rewarded close without reward", AdFormat::Rewarded, AdLoadScript::Fill(), AdShowScript::Close(0.3),
         {"opened@0.02", "closed@0.30"}},
        {"rewarded no fill", AdFormat::Rewarded, AdLoadScript::NoFill(), {}, {"load failed 3@0.02"}},
        {"rewarded fail to open", AdFormat::Rewarded, AdLoadScript::Fill(), AdShowScript::FailToOpen({2, "y"}),
         {"failed 2@0.02"}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        auto net = std::make_shared<ScriptedAdNetwork>();
        net->QueueLoad(c.format, c.load);
        net->QueueShow(c.format, c.show);
        events.clear();
        sameFrame = false;
        auto ad = Load(*net, c.format);
        if (ad) {
            events.clear();
            EXPECT_TRUE(ad->CanShowAd());
            Show(*ad);
            EXPECT_TRUE(events.empty()) << "nothing may arrive inside Show";
            game.RunFrames(60);
            EXPECT_FALSE(ad->CanShowAd());
        }
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(sameFrame);
    }
}

TEST_F(AdNetworkTest, AnAdIsSingleUseAndADestroyedAdRaisesNothing) {
    auto net = std::make_shared<ScriptedAdNetwork>();
    auto ad = Load(*net, AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    Show(*ad);
    game.RunFrames(2);
    events.clear();
    ad->Show();
    game.RunFrames(2);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("failed 1", 0), 0u);

    net->QueueShow(AdFormat::Interstitial, AdShowScript::Close(0.5));
    auto second = Load(*net, AdFormat::Interstitial);
    events.clear();
    Show(*second);
    game.RunFrames(2);
    second->Destroy();
    game.RunFrames(60);
    EXPECT_EQ(events, std::vector<std::string>{"opened@0.02"});
    EXPECT_EQ(net->Count("destroy", AdFormat::Interstitial), 1u);
}

TEST_F(AdNetworkTest, ManualShowsWaitForTheViewer) {
    auto net = std::make_shared<ScriptedAdNetwork>();
    net->SetDefaultShow(AdFormat::Rewarded, AdShowScript::Manual());
    auto ad = Load(*net, AdFormat::Rewarded);
    Show(*ad);
    game.RunFrames(600);
    EXPECT_EQ(events, std::vector<std::string>{"opened@0.02"});
    EXPECT_EQ(net->showing(), ad);
    EXPECT_TRUE(net->GrantReward());
    game.RunFrames(1);
    EXPECT_TRUE(net->UserCloses());
    game.RunFrames(1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].substr(0, 6), "reward");
    EXPECT_EQ(events[2].substr(0, 6), "closed");
    EXPECT_FALSE(net->showing());
    EXPECT_FALSE(net->UserCloses());
}

TEST_F(AdNetworkTest, PausesTheAppAroundAFullScreenAdWhenAsked) {
    auto net = std::make_shared<ScriptedAdNetwork>();
    net->SetPauseAppAroundFullScreen(true);
    net->QueueShow(AdFormat::Interstitial, AdShowScript::Close(0.5));
    std::vector<std::string> order;
    game.app().onPause.Add([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    auto ad = Load(*net, AdFormat::Interstitial);
    ad->onClosed.Add([&] { order.push_back(std::string("closed, paused=") + (game.app().paused() ? "yes" : "no")); });
    ad->Show();
    game.RunFrames(2);
    EXPECT_TRUE(game.app().paused());
    game.RunFrames(40);
    EXPECT_FALSE(game.app().paused());
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "resume", "closed, paused=no"}));
}

TEST_F(AdNetworkTest, RecordsConfigurationInitialisationLoadsAndBanner) {
    auto net = std::make_shared<ScriptedAdNetwork>();
    net->SetInitLatency(0.5);
    net->SetAdapters({{"A", true, ""}, {"B", false, ""}});
    AdRequestConfiguration rc;
    rc.maxAdContentRating = "G";
    rc.tagForChildDirectedTreatment = true;
    net->SetRequestConfiguration(rc);
    std::vector<AdapterStatus> adapters;
    net->Initialize([&](const std::vector<AdapterStatus>& a) { adapters = a; });
    game.RunFrames(20);
    EXPECT_FALSE(net->initialized());
    game.RunFrames(15);
    EXPECT_TRUE(net->initialized());
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_FALSE(adapters[1].ready);
    EXPECT_EQ(net->requestConfiguration().maxAdContentRating, "G");

    net->LoadRewarded("r-unit", AdRequest{{{"npa", "1"}}}, nullptr);
    const auto& load = net->calls().back();
    EXPECT_EQ(load.what, "load");
    EXPECT_EQ(load.unitId, "r-unit");
    EXPECT_EQ(load.extras.at("npa"), "1");

    net->SetBannerHeight(150);
    net->QueueLoad(AdFormat::Banner, AdLoadScript::NoFill({2, "Network error."}));
    auto banner = net->CreateBanner("b-unit");
    std::vector<std::string> got;
    banner->onLoaded.Add([&] { got.push_back("loaded"); });
    banner->onLoadFailed.Add([&](const AdError& e) { got.push_back("failed " + e.message); });
    banner->Load({});
    game.RunFrames(1);
    EXPECT_FALSE(banner->visible());
    banner->Load({});
    game.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"failed Network error.", "loaded"}));
    EXPECT_EQ(banner->HeightInPixels(), 150);
    EXPECT_TRUE(banner->visible());
    banner->Hide();
    EXPECT_FALSE(banner->visible());
    banner->Destroy();
    EXPECT_EQ(net->Count("banner load"), 2u);
    EXPECT_EQ(net->Count("banner hide"), 1u);
    EXPECT_EQ(net->Count("banner destroy"), 1u);
}

namespace {
std::shared_ptr<DesktopAdNetwork> MakeDesktop(bool autoClose, const std::string& preset = "fill") {
    ServicesSettings s;
    s.testAdSeconds = 1;
    s.adLoadSeconds = 0;
    s.adsPreset = preset;
    return std::make_shared<DesktopAdNetwork>(s, autoClose);
}
}  // namespace

TEST_F(AdNetworkTest, DesktopTestAdClosesItselfHeadlessAfterTheCountdown) {
    auto net = MakeDesktop(true);
    int shown = 0, closed = 0;
    net->onFullScreenShown.Add([&](AdFormat) { ++shown; });
    net->onFullScreenClosed.Add([&](AdFormat) { ++closed; });
    auto inter = Load(*net, AdFormat::Interstitial);
    Show(*inter);
    game.RunFrames(2);
    EXPECT_TRUE(net->panel().visible);
    EXPECT_FALSE(net->panel().closeEnabled);
    game.RunFrames(62);
    EXPECT_FALSE(net->panel().visible);
    EXPECT_EQ(events.back().substr(0, 6), "closed");

    auto rew = Load(*net, AdFormat::Rewarded);
    events.clear();
    Show(*rew);
    game.RunFrames(70);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].substr(0, 6), "reward");
    EXPECT_EQ(events[2].substr(0, 6), "closed");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdNetworkTest, DesktopTestAdInAWindowWaitsForTheCloseButton) {
    auto net = MakeDesktop(false);
    auto inter = Load(*net, AdFormat::Interstitial);
    Show(*inter);
    game.RunFrames(2);
    Input::KeyDown(Key::Back);  // too early: the interstitial's close comes after the count
    game.RunFrames(1);
    Input::KeyUp(Key::Back);
    game.RunFrames(120);
    EXPECT_TRUE(net->panel().visible);
    EXPECT_TRUE(net->panel().closeEnabled);
    const Rect r = net->CloseButtonRect();
    Input::FingerDown(0, r.center());
    game.RunFrames(3);
    Input::FingerUp(0, r.center());
    EXPECT_FALSE(net->panel().visible);

    // A rewarded ad closed before the end of the count earns nothing.
    auto rew = Load(*net, AdFormat::Rewarded);
    events.clear();
    Show(*rew);
    game.RunFrames(10);
    Input::FingerDown(0, r.center());
    game.RunFrames(3);
    Input::FingerUp(0, r.center());
    game.RunFrames(120);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(0, 6), "closed");
}

TEST_F(AdNetworkTest, DesktopPresetsChangeTheOutcomes) {
    auto nofill = MakeDesktop(true, "nofill");
    EXPECT_FALSE(Load(*nofill, AdFormat::Rewarded));
    auto failing = MakeDesktop(true, "fail-open");
    auto ad = Load(*failing, AdFormat::Interstitial);
    Show(*ad);
    game.RunFrames(2);
    EXPECT_EQ(events.back().substr(0, 6), "failed");
    auto early = MakeDesktop(true, "close-early");
    auto rew = Load(*early, AdFormat::Rewarded);
    events.clear();
    Show(*rew);
    game.RunFrames(120);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().substr(0, 6), "closed");
}

TEST_F(AdNetworkTest, DesktopDrawsTheBannerBarAtTheBottomAndThePanelOverAll) {
    auto net = MakeDesktop(false);
    auto banner = net->CreateBanner("b");
    banner->Load({});
    game.RunFrames(1);
    Image frame;
    frame.Resize(Screen::Width(), Screen::Height(), Color32(255, 255, 255, 255));
    net->Draw(frame);
    const Rect bar = net->BannerRect();
    EXPECT_EQ(bar.y + bar.height, float(Screen::Height()));
    EXPECT_EQ(bar.height, 200.0f);
    EXPECT_NE(frame.Get(10, Screen::Height() - 10), Color32(255, 255, 255, 255));
    EXPECT_EQ(frame.Get(10, int(bar.y) - 1), Color32(255, 255, 255, 255));

    auto ad = Load(*net, AdFormat::Interstitial);
    Show(*ad);
    game.RunFrames(2);
    net->Draw(frame);
    EXPECT_NE(frame.Get(10, 10), Color32(255, 255, 255, 255)) << "the panel covers the screen";
    const Rect close = net->CloseButtonRect();
    EXPECT_EQ(frame.Get(int(close.x) + 1, int(close.y) + 1), Color32(100, 100, 100, 255)) << "not closable yet";
    // The "TEST AD" title is written across the panel.
    int lit = 0;
    for (int y = int(Screen::Height() * 0.32f); y < int(Screen::Height() * 0.40f); ++y)
        for (int x = 0; x < Screen::Width(); ++x) lit += frame.Get(x, y).r > 200;
    EXPECT_GT(lit, 500);
    testsupport::SaveShot(frame, "test_ad.png");
}

// The panel covers the app: a tap on its close button and the back key are the panel's, even the
// lift that comes after the panel has gone.
TEST_F(AdNetworkTest, DesktopTestAdTakesTheInputFromTheApp) {
    auto net = MakeDesktop(false);
    auto inter = Load(*net, AdFormat::Interstitial);
    Show(*inter);
    game.RunFrames(2);
    Input::KeyDown(Key::Back);
    game.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::CapturedKeyDown(Key::Back));
    Input::KeyUp(Key::Back);
    game.RunFrames(70);
    const Rect r = net->CloseButtonRect();
    std::vector<TouchPhase> seen;
    Input::FingerDown(0, r.center());
    for (int i = 0; i < 4; ++i) {
        game.RunFrames(1);
        for (const Touch& t : Input::Touches()) seen.push_back(t.phase);
    }
    EXPECT_FALSE(net->panel().visible);
    Input::FingerUp(0, r.center());
    game.RunFrames(2);
    for (const Touch& t : Input::Touches()) seen.push_back(t.phase);
    EXPECT_TRUE(seen.empty()) << "the app saw " << seen.size() << " touch states";
    // Afterwards the app has its input back.
    Input::FingerDown(0, {10, 10});
    game.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}
