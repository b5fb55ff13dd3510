/*
 * Runs whole start-ups and checks their order on a timeline, where T gives the time of a named
 * mark and a negative value means that it has not been reached. A test first prepares the data
 * host and the scripted services, then calls Launch and pumps frames until the splash is gone. The
 * counters deserialized and updated tell the first load of the catalogue from a later refresh.
 * Several tests cut one picture from the catalogue, so that the logged item count shows which copy
 * was used.
 */
#include <algorithm>
#include <string>

#include "StartupFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/remote/ContentPackUtils.h"
#include "game/utils/CommonStrings.h"

using namespace startup_tests;
using game::utils::CommonStrings;

TEST_F(StartupFixture, OnlineAgainstTheDataHost) {
    ServeCatalogue();
    UseHosts(host.HostName());
    Launch();
    ASSERT_TRUE(PumpToSplashGone());

    // One probe and one catalogue request: a good connection needs no second try.
    EXPECT_EQ(host.RequestCount("/"), 1u);
    auto catalogue = host.RequestsTo(support::FakeDataHost::kCataloguePath);
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_FALSE(catalogue[0].HasHeader("If-Modified-Since")) << "the first request is unconditional";
    EXPECT_TRUE(std::filesystem::exists(engine::Files::InData("my_data.xml")));
    EXPECT_EQ(deserialized, 1);
    EXPECT_EQ(updated, 0);
    // The network branch never waits for the logo; the permission waits for nothing else.
    EXPECT_LT(T("Menu"), kLogo);
    EXPECT_LT(T("D"), kLogo);
    EXPECT_NEAR(T("NA"), kLogo, 0.1);
    EXPECT_GT(T("CO"), T("NA"));
    ExpectSplashRule();
    // Nothing holds the splash beyond the logo time here, so it is gone after the hide time, with
    // 0.2 s of slack.
    EXPECT_LT(T("SD"), kLogo + kHide + 0.2);
    EXPECT_LT(T("Loading"), 0) << "no loading text for a quick start";
    // The first start takes the stored number from the default 0 to 1; ACachedSecondStart stores 1
    // and expects 2.
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::SessionIdKey, 0), 1);
    EXPECT_EQ(services.notifications->permissionRequests(), 1u);
    EXPECT_TRUE(Logged("[Consent] Initialize Ads And Analytics"));
    PumpSeconds(0.5);
    EXPECT_EQ(Splash(), nullptr) << "the splash destroyed itself";
    EXPECT_TRUE(headless().app().scenes().IsLoaded("Menu"));
    EXPECT_FALSE(headless().app().scenes().IsLoaded("Start"));
    EXPECT_EQ(GameManager::Instance.get(), gm) << "the app object survives the menu load";
}

// No network: both probes time out, the download fails, the built-in catalogue and an empty
// progress are used; then the splash waits for the consent flow alone.
TEST_F(StartupFixture, FirstLaunchOffline) {
    ASSERT_TRUE(host.Start());
    // The host is slowed rather than stopped, so the requests fail by running out of time.
    host.SetFault("", support::FakeDataHost::Fault::Slow, 3000);
    UseHosts(host.HostName());
    services.consent->SetRegionEea(true);
    // Manual leaves the form open until Answer is called below, which lets the test hold the
    // start-up at that point.
    services.consent->SetFormAnswer(engine::ScriptedConsent::FormAnswer::Manual);
    Launch();
    // The explicit limit of 15 s leaves room for the probes and the download to time out before
    // the built-in catalogue is read.
    ASSERT_TRUE(Pump([&] { return T("D") >= 0 && T("CC") >= 0 && services.consent->formOpen(); },
                     std::chrono::seconds(15)));

    EXPECT_EQ(LoggedCount("No access to server"), 2u);
    EXPECT_TRUE(Logged("DeserializationTags: Categories count - 9"));
    // The built-in catalogue has 17 pictures; the tests that erase one expect 16.
    EXPECT_TRUE(Logged("DeserializationData: Items count - 17"));
    EXPECT_EQ(LoggedCount("[Xml Loader] "), 2u) << "the attempt and its one error line";
    // A failed download must leave no file behind, or the next start would take it for a cached
    // catalogue.
    EXPECT_FALSE(std::filesystem::exists(engine::Files::InData("my_data.xml")));
    EXPECT_FALSE(std::filesystem::exists(engine::Files::InData("cdata.cd")));
    EXPECT_EQ(deserialized, 1);
    ASSERT_TRUE(gm->itemsData);
    EXPECT_TRUE(GameSessionData::needOverrideHost);
    EXPECT_GT(T("Menu"), 0);

    // Three more seconds change nothing, which shows that the open form alone keeps the splash up.
    PumpSeconds(3);
    EXPECT_NE(Splash(), nullptr);
    EXPECT_FALSE(GameSessionData::wasMenuLoaded) << "waiting for consent only";
    ASSERT_TRUE(services.consent->Answer(engine::ScriptedConsent::FormAnswer::Consent));
    ASSERT_TRUE(PumpToSplashGone());
    // The hide time counts from the CO mark, as that came last, and not from the logo time.
    EXPECT_NEAR(T("SD"), T("CO") + kHide, 0.1);
    ExpectSplashRule();
}

TEST_F(StartupFixture, SlowPermissionAnswer) {
    ServeCatalogue();
    UseHosts(host.HostName());
    services.notifications->SetPermission(engine::PermissionStatus::Allowed,
                                          480);  // 8 s at 60 frames a second
    Launch();
    int afterSplash = 0;
    // Set as soon as Launch returns, long before the permission answer lets the splash go, so the
    // completion cannot be missed.
    gm->uiManager->SetSplashScreenCompletedAction([&] { ++afterSplash; });
    ASSERT_TRUE(PumpToSplashGone());

    EXPECT_LT(T("Menu"), kLogo);
    EXPECT_LT(T("D"), kLogo);
    EXPECT_NEAR(T("Loading"), kLogo + 2, 0.1);
    // The 480 frames last 480 / 60 = 8 s and start at the logo time, so the mark falls near kLogo
    // + 8; the bound leaves 0.1 s, or six frames, of slack.
    EXPECT_GT(T("NA"), kLogo + 7.9);
    EXPECT_GT(T("CO"), T("NA"));
    EXPECT_NEAR(T("SD"), T("CO") + kHide, 0.1);
    ExpectSplashRule();
    // A further second would reveal a second run of the completed action.
    PumpSeconds(1);
    EXPECT_EQ(afterSplash, 1);
}

// Without a notifications manager nobody can answer: the request counts as answered at once.
TEST_F(StartupFixture, NoNotificationsManagerDoesNotHang) {
    ServeCatalogue();
    UseHosts(host.HostName());
    Launch();
    // The manager is dropped after Launch but before the logo time, which is when the permission
    // would be requested.
    gm->notificationsManager.reset();
    ASSERT_TRUE(PumpToSplashGone());
    EXPECT_NEAR(T("NA"), kLogo, 0.1);
    EXPECT_EQ(services.notifications->permissionRequests(), 0u);
    ExpectSplashRule();
}

TEST_F(StartupFixture, HostCheckBeforeTheLogoTimeLoadsTheMenuBehindTheSplash) {
    ServeCatalogue();
    UseHosts(host.HostName());
    Launch();
    ASSERT_TRUE(Pump([&] { return T("Menu") >= 0; }));
    EXPECT_LT(engine::Time::Now(), kLogo);
    auto* splash = Splash();
    ASSERT_NE(splash, nullptr);
    // The menu is loaded already, but the splash still hides it fully and keeps taps from reaching
    // it.
    EXPECT_FLOAT_EQ(splash->canvasGroup->alpha, 1);
    EXPECT_TRUE(splash->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(GameSessionData::wasRequestNotifCompleted) << "the routine still waits for the logo";
    ASSERT_TRUE(PumpToSplashGone());
    ExpectSplashRule();
}

TEST_F(StartupFixture, ADuplicateStartObjectDestroysItself) {
    ServeCatalogue();
    UseHosts(host.HostName());
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    auto& scenes = headless().app().scenes();
    // Additive loading brings in a second start object while the first one and the menu stay.
    scenes.LoadScene(game::scenes::GameScenes::StartSceneName(), engine::LoadSceneMode::Additive);
    PumpSeconds(3);
    EXPECT_EQ(GameManager::Instance.get(), gm);
    EXPECT_TRUE(Logged("[Game Manager] Another start object is running; this one is destroyed."));
    EXPECT_EQ(engine::FindObjectsOfType<GameManager>(true).size(), 1u);
    // A second run of the start-up would log this line twice and raise the session number to 2.
    EXPECT_EQ(LoggedCount("Checking access to web servers..."), 1u) << "the start-up ran once";
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::SessionIdKey, 0), 1);
}

TEST_F(StartupFixture, ADuplicateStartObjectLeavesDownloadsToTheFirstDialog) {
    ServeCatalogue();
    UseHosts(host.HostName());
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    headless().app().scenes().LoadScene(game::scenes::GameScenes::StartSceneName(),
                                        engine::LoadSceneMode::Additive);
    PumpSeconds(1);
    // The callback is static and so shared by both start objects. The duplicate must neither clear
    // it nor bind it to its own dialog, or the call below would not open the dialog of the first
    // manager.
    ASSERT_TRUE(game::remote::ContentPackUtils::downloadDialog);
    game::remote::ContentPackUtils::downloadDialog("1/1_color.asset", true, nullptr);
    auto* dialog = gm->uiManager->downloadDialog.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->node()->activeSelf()) << "a picture download still shows the app-wide dialog";
}

TEST_F(StartupFixture, ALaterDownloadRaisesUpdatedAndNeverDeserialized) {
    ServeCatalogue();
    UseHosts(host.HostName(), 1);
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    // Fatal, because the counts below build on exactly one first load.
    ASSERT_EQ(deserialized, 1);
    // A newer catalogue with one picture fewer.
    std::string xml = ReadFile(engine::Resources::Path("data/my_data_android.xml"));
    auto first = xml.find("<picture ");
    // The end includes the closing tag, so a whole element is cut and the XML stays well formed.
    auto end = xml.find("</picture>", first) + std::string("</picture>").size();
    host.SetCatalogue(xml.erase(first, end - first), "Thu, 22 Oct 2026 07:28:00 GMT");
    ASSERT_TRUE(Pump([&] { return updated > 0; }, std::chrono::seconds(15)));
    EXPECT_TRUE(host.RequestsTo(support::FakeDataHost::kCataloguePath).back().HasHeader("If-Modified-Since"));
    EXPECT_TRUE(Logged("DeserializationData: Items count - 16"));
    // Two more seconds show that the same catalogue is not reported again and that the first-load
    // event does not return.
    PumpSeconds(2);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(deserialized, 1);
}

// A second process finds the cached catalogue; with the host gone it is used instead of the built-in one.
TEST_F(StartupFixture, ACachedSecondStart) {
    std::string xml = ReadFile(engine::Resources::Path("data/my_data_android.xml"));
    auto first = xml.find("<picture ");
    auto end = xml.find("</picture>", first) + std::string("</picture>").size();
    // With one picture fewer, the cached copy gives 16 items where the built-in one would give 17.
    ServeCatalogue(xml.erase(first, end - first));
    UseHosts(host.HostName());
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    std::string cached = ReadFile(engine::Files::InData("my_data.xml"));
    std::string lastModified = engine::Preferences::GetString(CommonStrings::LastModifiedDataXmlKey, "");
    ASSERT_FALSE(cached.empty());
    EXPECT_EQ(lastModified, kLastModified);
    // The name is kept before the host stops, so that the second start asks an address where
    // nothing answers.
    std::string closed = host.HostName();
    EndProcess();
    host.Stop();

    // The state of the first process is carried over by hand before Launch reads it: the catalogue
    // file, its modification text and the session number. The braces around the stream close it,
    // which flushes the file before the start-up opens it.
    NewProcess();
    { std::ofstream(engine::Files::InData("my_data.xml"), std::ios::binary) << cached; }
    engine::Preferences::SetString(CommonStrings::LastModifiedDataXmlKey, lastModified);
    engine::Preferences::SetInt(CommonStrings::SessionIdKey, 1);
    UseHosts(closed);
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    EXPECT_TRUE(Logged("DeserializationData: Items count - 16"));
    EXPECT_EQ(deserialized, 1);
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::SessionIdKey, 0), 2);
    ExpectSplashRule();
}
