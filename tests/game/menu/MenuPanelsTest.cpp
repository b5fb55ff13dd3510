// The menu's top band and screens as a player meets them: the settings switches and their
// owners across a restart, the back key, the promo carousel's timing, the tab bar in step with the
// pager, and the profile's name, gallery and publications.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "FakeCommunityService.h"
#include "MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/services/ScriptedUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/PanelUiBounds.h"
#include "game/coloring/TouchCameraConfig.h"
#include "game/common/GlobalEvents.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/menu/ProfileAvatarCell.h"
#include "game/menu/ProfileAvatarSelector.h"
#include "game/menu/ProfileManager.h"
#include "game/menu/ProfileTab.h"
#include "game/menu/PromoPageBase.h"
#include "game/menu/PromoPanel.h"
#include "game/menu/PublicationsList.h"
#include "game/menu/SettingsManager.h"
#include "game/menu/SettingsToggle.h"
#include "game/menu/SimpleItemCell.h"
#include "game/menu/TabsManager.h"
#include "game/model/Categories.h"
#include "game/model/PublishedImagesData.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

using namespace menu_tests;
using game::menu::ProfileManager;
using game::menu::PromoPanel;
using game::menu::SettingsManager;
using game::menu::TabsManager;
using game::utils::CommonStrings;
using startup_tests::GameSessionData;

namespace {

class MenuPanels : public MenuFixture {
protected:
    // Clicks heard from the app's sounds manager (a muted click never asks for its clip).
    void CountClicks() {
        auto* sounds = gm->soundVibroManager.get();
        auto find = sounds->findClip;
        sounds->findClip = [this, find](const std::string& name) {
            if (name == gm->audioConfig.click) ++clicks;
            return find(name);
        };
    }
    // The screen point at the centre of a node's rectangle.
    engine::Vec2 Centre(engine::Node* n) {
        engine::Rect r = n->GetComponent<engine::ui::RectTransform>()->UiRect();
        return {r.x + r.width / 2, float(engine::Screen::Height()) - (r.y + r.height / 2)};
    }
    void Tap(engine::Node* n) { TapAt(Centre(n)); }
    engine::Node* Named(const char* name) {
        for (auto* root : headless().app().scenes().GetScene("Menu")->Roots())
            if (auto* n = FindDeep(root, name)) return n;
        return nullptr;
    }
    static engine::Node* FindDeep(engine::Node* n, const std::string& name) {
        if (n->name() == name) return n;
        for (auto* c : n->Children())
            if (auto* f = FindDeep(c, name)) return f;
        return nullptr;
    }
    SettingsManager* Settings() { return InMenu<SettingsManager>(); }
    bool SettingsOpen() { return Settings()->node()->activeInHierarchy(); }
    void OpenSettings() {
        Tap(Named("SettingsButton"));
        ASSERT_TRUE(SettingsOpen());
    }
    // A settings switch as the player taps it.
    void TapSwitch(game::menu::SettingsToggle* t) {
        Tap(t->node());
        PumpSeconds(0.3);
    }
    bool MusicPlaying() {
        auto* src = gm->musicManager->audioSource.get();
        return src && src->isPlaying();
    }
    // A one-finger drag over an empty screen on a colouring camera that asks the game's own
    // setting; true when the camera moved.
    bool OneFingerPans() {
        auto* canvas = InMenu<engine::ui::Canvas>();
        canvas->node()->SetActive(false);  // nothing of the menu under the finger
        game::coloring::PanelUiBounds bounds;
        bounds.canvasScaleFactor = [] { return 1.0f; };
        engine::Node* n = engine::Node::Create("Camera");
        n->AddComponent<engine::Camera>();
        auto* cam = n->AddComponent<game::coloring::CustomTouchCamera>();
        cam->ApplyConfig(game::coloring::TouchCameraConfig::Load());
        cam->Init(&bounds, 10, 14);
        Step();
        // Zoomed in with two fingers, so there is room to pan.
        for (int i = 0; i < 3; ++i) {
            engine::Input::FingerDown(0, {260, 640});
            engine::Input::FingerDown(1, {460, 640});
            Step();
            for (int f = 1; f <= 4; ++f) {
                engine::Input::FingerMove(0, {260.0f - 40 * f, 640});
                engine::Input::FingerMove(1, {460.0f + 40 * f, 640});
                Step();
            }
            engine::Input::FingerUp(0, {100, 640});
            engine::Input::FingerUp(1, {620, 640});
            PumpSeconds(0.5);
        }
        const engine::Vec3 before = cam->position();
        Drag({360, 640}, {200, 500}, 10);
        PumpSeconds(0.3);
        const bool moved = (cam->position() - before).Length() > 1e-3f;
        engine::Node::Destroy(n);
        canvas->node()->SetActive(true);
        Step();
        return moved;
    }
    // Keeps this process's preferences for the next one, as a device keeps them across a restart.
    void Restart() {
        engine::Preferences::Save();
        const std::string prefs = startup_tests::ReadFile(engine::Files::InData("preferences.json"));
        EndProcess();
        NewProcess();
        ServeCatalogue();
        UseHosts(host.HostName());
        std::ofstream(engine::Files::InData("preferences.json"), std::ios::binary) << prefs;
        engine::Preferences::Load(engine::Files::InData("preferences.json"));
        MenuSessionData::Reset();
    }

    int clicks = 0;
};

}  // namespace

TEST_F(MenuPanels, SettingsReachTheirOwnersAndSurviveARestart) {
    OpenMenu();
    CountClicks();
    ASSERT_TRUE(Pump([&] { return MusicPlaying(); }));
    EXPECT_FALSE(OneFingerPans());
    OpenSettings();
    auto* s = Settings();
    EXPECT_EQ(GameSessionData::activeDialog.get(), s->node());
    // Every switch shows its owner's value.
    EXPECT_TRUE(s->music->state());
    EXPECT_TRUE(s->sound->state());
    EXPECT_TRUE(s->notifications->state());
    EXPECT_FALSE(s->moveCamera->state());

    clicks = 0;
    TapSwitch(s->music.get());
    EXPECT_FALSE(s->music->state());
    EXPECT_FALSE(gm->audioConfig.musicOn);
    EXPECT_FALSE(MusicPlaying());
    PumpSeconds(1);
    EXPECT_FALSE(MusicPlaying()) << "the frame check starts nothing while music is off";
    EXPECT_EQ(clicks, 1);
    // Sound off is silent; sound on is heard.
    TapSwitch(s->sound.get());
    EXPECT_FALSE(gm->audioConfig.soundOn);
    EXPECT_EQ(clicks, 1);
    TapSwitch(s->sound.get());
    EXPECT_TRUE(gm->audioConfig.soundOn);
    EXPECT_EQ(clicks, 2);
    TapSwitch(s->sound.get());
    TapSwitch(s->notifications.get());
    EXPECT_FALSE(gm->config.NotificationsOn());
    TapSwitch(s->moveCamera.get());
    EXPECT_TRUE(gm->config.CanMovingCameraOneFinger());
    // The knob and face ended where the state says.
    EXPECT_FLOAT_EQ(s->moveCamera->circle->anchoredPosition().x, 80);
    EXPECT_FLOAT_EQ(s->music->circle->anchoredPosition().x, -20);
    EXPECT_FLOAT_EQ(s->music->face->color().a, 0);
    EXPECT_FLOAT_EQ(s->moveCamera->face->color().a, 1);

    Tap(Named("Done"));
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(GameSessionData::activeDialog.get(), nullptr);
    EXPECT_TRUE(OneFingerPans()) << "the switch reached the colouring camera";

    // Privacy policy opens in the browser.
    OpenSettings();
    Tap(Named("PrivacyPolicy"));
    ASSERT_FALSE(services.urls->opened().empty());
    EXPECT_EQ(services.urls->opened().back(), gm->config.appData.commonPrivacyPolicy);

    // The stored keys, and the same values after a restart.
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::MusicKey, 1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::SoundKey, 1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::NotificationsKey, 1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::CanMovingCameraOneFinger, 0), 1);
    Restart();
    OpenMenu();
    EXPECT_FALSE(gm->audioConfig.musicOn);
    EXPECT_FALSE(gm->audioConfig.soundOn);
    EXPECT_TRUE(gm->config.CanMovingCameraOneFinger());
    PumpSeconds(1);
    EXPECT_FALSE(MusicPlaying());
    auto* again = Settings();
    EXPECT_FALSE(again->music->state());
    EXPECT_FALSE(again->sound->state());
    EXPECT_TRUE(again->moveCamera->state());
    EXPECT_TRUE(OneFingerPans());
    // Music back on plays at once.
    OpenSettings();
    TapSwitch(again->music.get());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::MusicKey, 0), 1);
}

TEST_F(MenuPanels, BackClosesTheSettingsWithoutAClickAndLeavesOtherDialogsRecorded) {
    OpenMenu();
    CountClicks();
    OpenSettings();
    const int opened = clicks;
    EXPECT_EQ(opened, 1);
    PressBack();
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(clicks, opened) << "no click on a back-key close";
    EXPECT_EQ(GameSessionData::activeDialog.get(), nullptr);
    EXPECT_FALSE(gm->uiManager->exitDialog->node()->activeInHierarchy());
    // With nothing open, back asks for the exit dialog as before.
    PressBack();
    EXPECT_TRUE(gm->uiManager->exitDialog->node()->activeInHierarchy());
    PressBack();
    ASSERT_TRUE(Pump([&] { return !gm->uiManager->exitDialog->node()->activeInHierarchy(); }));

    // Another dialog recorded as active stays recorded when the panel closes.
    OpenSettings();
    engine::Node* other = engine::Node::Create("OtherDialog");
    GameSessionData::activeDialog = other;
    Settings()->CloseSettings(true);
    EXPECT_EQ(GameSessionData::activeDialog.get(), other);
    GameSessionData::activeDialog = {};
}

TEST_F(MenuPanels, TheCarouselAdvancesEveryFiveSecondsAndADragRestartsTheCount) {
    OpenMenu();
    auto* promo = InMenu<PromoPanel>();
    ASSERT_TRUE(promo->started());
    ASSERT_GE(promo->_pages.size(), 3u);
    ASSERT_TRUE(Pump([&] { return promo->isAutoScrollEnable; }));
    auto* snap = promo->scroll.get();
    // Times of the page turns (the countdown starting over), on the game clock.
    std::vector<double> turns;
    int page = snap->CurrentPage();
    auto watch = [&](double seconds) {
        const double until = engine::Time::Now() + seconds;
        float left = promo->timeToScroll;
        while (engine::Time::Now() < until) {
            Step();
            if (promo->timeToScroll > left + 1e-4f) turns.push_back(engine::Time::Now());
            left = promo->timeToScroll;
        }
    };
    watch(16);
    ASSERT_GE(turns.size(), 3u);
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 5.0, 0.05);
    const int pages = static_cast<int>(promo->_pages.size());

    // A drag of 2 s holds the count; its end starts a full 5 s again.
    turns.clear();
    engine::Node* view = snap->node();
    const engine::Vec2 c = Centre(view);
    engine::Input::FingerDown(0, c);
    Step();
    for (int i = 1; i <= 120; ++i) {
        engine::Input::FingerMove(0, {c.x - float(i % 20), c.y});  // small moves: no page turn
        Step();
    }
    EXPECT_FALSE(promo->isAutoScrollEnable);
    engine::Input::FingerUp(0, c);
    Step();
    const double released = engine::Time::Now();
    EXPECT_TRUE(promo->isAutoScrollEnable);
    page = snap->CurrentPage();
    watch(6);
    ASSERT_FALSE(turns.empty());
    EXPECT_NEAR(turns[0] - released, 5.0, 0.05);

    // Past the last page it goes on at the first.
    turns.clear();
    page = snap->CurrentPage();
    watch(5.0 * pages);
    EXPECT_EQ(static_cast<int>(turns.size()), pages);
    EXPECT_EQ(snap->CurrentPage(), page);

    // A single page stands still.
    while (promo->_pages.size() > 1) promo->RemovePageByIndex(static_cast<int>(promo->_pages.size()) - 1);
    size_t dots = 0;
    for (auto& d : promo->paginationToggles) dots += d->activeSelf() ? 1 : 0;
    EXPECT_EQ(dots, 1u);
    turns.clear();
    page = snap->CurrentPage();
    watch(11);
    EXPECT_TRUE(turns.empty());
}

TEST_F(MenuPanels, TheRatePageOpensTheRateDialogAndTheAppPageItsStorePage) {
    OpenMenu();
    auto* promo = InMenu<PromoPanel>();
    auto* snap = promo->scroll.get();
    auto showPage = [&](game::model::PromoPageType type) -> engine::Node* {
        for (size_t i = 0; i < promo->_pages.size(); ++i)
            if (promo->_pages[i]->type == type) {
                snap->GoToScreen(static_cast<int>(i));
                PumpSeconds(1);
                return promo->_pages[i]->node();
            }
        return nullptr;
    };
    engine::Node* rate = showPage(game::model::PromoPageType::Rate);
    ASSERT_TRUE(rate);
    Tap(rate->Find("Button"));
    PumpSeconds(0.5);
    EXPECT_TRUE(gm->uiManager->rateUsDialog->node()->activeInHierarchy());
    PressBack();
    PumpSeconds(1);
    EXPECT_FALSE(gm->uiManager->rateUsDialog->node()->activeInHierarchy());

    engine::Node* app = showPage(game::model::PromoPageType::Recommend);
    ASSERT_TRUE(app);
    const size_t before = services.urls->opened().size();
    Tap(app->Find("Button"));
    PumpSeconds(0.1);
    EXPECT_EQ(services.urls->opened().size(), before) << "the store opens after 0.25 s";
    PumpSeconds(0.3);
    ASSERT_EQ(services.urls->opened().size(), before + 1);
    EXPECT_EQ(services.urls->opened().back(), gm->config.appData.MarketScheme() + "com.velmo.quabel");
}

namespace {
// Which header is marked.
int Marked(TabsManager* t) {
    int found = -1, count = 0;
    const game::menu::ProfileTab* headers[] = {t->allTab.get(), t->myGalleryTab.get(), t->communityTab.get(),
                                               t->offlineTab.get()};
    for (int i = 0; i < 4; ++i)
        if (headers[i]->isActive()) {
            found = i;
            ++count;
        }
    return count > 1 ? -2 : found;  // -1 none, -2 more than one
}
}  // namespace

TEST_F(MenuPanels, TabsFollowSwipesAndTapsAndATapDuringASwipeEndsCleanly) {
    OpenMenu();
    auto* tabs = InMenu<TabsManager>();
    auto* pager = Pager();
    const int pages = static_cast<int>(pager->Data.size());
    ASSERT_GE(pages, 5);
    EXPECT_EQ(Marked(tabs), 0);
    auto settled = [&] { return !pager->list->smoothScrolling() && !tabs->isTabClicked; };

    // A tap scrolls to the tab's page and marks it; the scrollbar follows.
    Tap(tabs->myGalleryTab->node());
    EXPECT_TRUE(tabs->isTabClicked);
    EXPECT_EQ(Marked(tabs), 1);
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(Marked(tabs), 1);
    EXPECT_NEAR(tabs->tabsScrollbar->value(), 1.0f / (pages - 1), 1e-3);
    EXPECT_NEAR(tabs->tabsScrollbar->size(), 1.0f / pages, 1e-3);

    // A swipe to the next page marks its tab.
    const engine::Vec2 mid{float(engine::Screen::Width()) * 0.5f, float(engine::Screen::Height()) * 0.75f};
    Drag(mid + engine::Vec2{200, 0}, mid - engine::Vec2{200, 0});
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(Marked(tabs), 2);
    // Past the offline page no tab names the page.
    Drag(mid + engine::Vec2{200, 0}, mid - engine::Vec2{200, 0});
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(Marked(tabs), 3);
    Drag(mid + engine::Vec2{200, 0}, mid - engine::Vec2{200, 0});
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 4);
    EXPECT_EQ(Marked(tabs), -1);

    // A second tap while the first one's scroll runs does nothing.
    Tap(tabs->allTab->node());
    Tap(tabs->offlineTab->node());
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(Marked(tabs), 0);

    // A tap while a finger drags the pager: the finger wins, the tab-driven scroll ends at once,
    // and the bar ends on the page the pager settles on; the next tap works again.
    engine::Input::FingerDown(0, mid);
    Step();
    for (int i = 1; i <= 6; ++i) {
        engine::Input::FingerMove(0, mid - engine::Vec2{30.0f * i, 0});
        Step();
    }
    tabs->communityTab->GetComponent<engine::ui::Button>()->Click();
    for (int i = 7; i <= 16; ++i) {
        engine::Input::FingerMove(0, mid - engine::Vec2{30.0f * i, 0});
        Step();
    }
    EXPECT_FALSE(tabs->isTabClicked) << "the drag handed the bar back to the pager";
    engine::Input::FingerUp(0, mid - engine::Vec2{480, 0});
    Step();
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(Marked(tabs), 1);
    Tap(tabs->offlineTab->node());
    ASSERT_TRUE(Pump(settled));
    EXPECT_EQ(pager->CurrentPage(), 3);
    EXPECT_EQ(Marked(tabs), 3);

    // New likes put the pointer on the my-gallery tab; nothing here takes it away.
    EXPECT_FALSE(tabs->myGalleryPointer->activeSelf());
    game::common::GlobalEvents::OnNewLikesDetected.Invoke();
    EXPECT_TRUE(tabs->myGalleryPointer->activeSelf());
    Tap(tabs->myGalleryTab->node());
    ASSERT_TRUE(Pump(settled));
    EXPECT_TRUE(tabs->myGalleryPointer->activeSelf());
}

TEST_F(MenuPanels, TheProfileRenamesShowsTheGalleryAndMakesPublicationsInBatches) {
    OpenMenu();
    // Two finished pictures with previews, and one whose preview file is broken.
    const auto& items = Pager()->Data[0].items;
    ASSERT_GE(items.size(), 3u);
    std::vector<std::pair<int, std::string>> pics;
    for (int i = 0; i < 3; ++i) pics.emplace_back(items[size_t(i)].categoryId, items[size_t(i)].picName);
    for (size_t i = 0; i < pics.size(); ++i) {
        gm->itemsData->SetFreeModeProgressItem(pics[i].first, pics[i].second, 100);
        gm->itemsData->SetItemWasFinished(pics[i].first, pics[i].second);
        const std::string path =
            *game::utils::Pathes::GetPathToPreviewFreeMode(pics[i].first, pics[i].second);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (i == 1) {
            std::ofstream(path) << "not a png";
        } else {
            engine::Image img(32, 32, engine::Color32(200, 60, 60, 255));
            ASSERT_TRUE(engine::ImageFile::SavePng(img, path));
        }
    }
    // 25 publications of the first picture's preview.
    gm->publishedImagesData.files.clear();
    for (int i = 0; i < 25; ++i)
        gm->publishedImagesData.files.push_back({"http://host/data/uploader/files/" +
                                                 std::to_string(pics[0].first) + "_" + pics[0].second + "/u" +
                                                 std::to_string(i) + ".png"});

    Tap(Named("ProfileButton"));
    auto* profile = InMenu<ProfileManager>();
    ASSERT_TRUE(profile->node()->activeInHierarchy());
    PumpSeconds(0.5);
    // The gallery: one cell per started picture whose preview decodes.
    EXPECT_EQ(profile->GetStartedItems().size(), 3u);
    EXPECT_EQ(profile->finishedContent->childCount(), 2u);
    EXPECT_FALSE(profile->pictureIcon->activeSelf());
    for (auto* cell : profile->finishedContent->Children())
        EXPECT_TRUE(cell->GetComponent<game::menu::SimpleItemCell>()->rawImage->texture());

    // Renaming: the field takes the rename colour while it is edited and the name is stored.
    auto* input = profile->playerName.get();
    Tap(input->node());
    EXPECT_TRUE(profile->isRenameActive);
    EXPECT_EQ(input->textComponent->color(), profile->colorNameTextOnRename);
    engine::Input::Text("Mira");
    Step();
    engine::Input::Text("\n");
    Step();
    EXPECT_FALSE(profile->isRenameActive);
    EXPECT_EQ(input->textComponent->color(), profile->colorNameText);
    EXPECT_EQ(engine::Preferences::GetString(CommonStrings::PlayerName), "Mira");
    // Closing while renaming saves too.
    Tap(input->node());
    engine::Input::Text(" K");
    Step();
    Tap(Named("Back"));
    EXPECT_FALSE(profile->node()->activeInHierarchy());
    EXPECT_EQ(engine::Preferences::GetString(CommonStrings::PlayerName), "Mira K");
    EXPECT_EQ(profile->finishedContent->childCount(), 0u);

    // Publications: 10 at opening, 10 more per scroll near the end, up to the 25 there are.
    Tap(Named("ProfileButton"));
    PumpSeconds(0.3);
    auto* list = profile->publicationsPanel.get();
    EXPECT_EQ(input->text(), "Mira K");
    EXPECT_EQ(list->curItemsCount, 10);
    for (int expected : {20, 25, 25}) {
        list->scroll->SetVerticalNormalizedPosition(0.1f);
        Step();
        list->scroll->SetVerticalNormalizedPosition(1);
        Step();
        EXPECT_EQ(list->curItemsCount, expected);
    }
    // The publications page by its tab.
    Tap(profile->tabMyPublications->node());
    PumpSeconds(1);
    EXPECT_TRUE(profile->tabMyPublications->isActive());
    EXPECT_FALSE(profile->tabMyGallery->isActive());
    // A second opening attaches no second scroll handler: one batch per event.
    Tap(Named("Back"));
    Tap(Named("ProfileButton"));
    PumpSeconds(0.3);
    EXPECT_EQ(list->curItemsCount, 10);
    list->scroll->SetVerticalNormalizedPosition(0.1f);
    Step();
    EXPECT_EQ(list->curItemsCount, 20);

    // The avatar: the chooser offers the decodable previews; a tap stores that one.
    Tap(Named("ChangeAvatar"));
    PumpSeconds(0.5);
    auto* selector = InMenu<game::menu::ProfileAvatarSelector>();
    ASSERT_EQ(selector->avatars.size(), 2u);
    Tap(selector->avatars[0]->node());
    PumpSeconds(0.5);
    EXPECT_EQ(engine::Preferences::GetString(CommonStrings::PathToFileAvatar),
              *game::utils::Pathes::GetPathToPreviewFreeMode(pics[0].first, pics[0].second));
    EXPECT_TRUE(selector->avatars.empty());
    EXPECT_NE(profile->avatarRaw->texture(), profile->defaultAvatar);
}

TEST_F(MenuPanels, TheProfileButtonAddsUpThePublicationsLikesAndNeverLowersTheTotal) {
    const std::string own = "classic-coloring-velmo-dorsel-data";
    const std::string user = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    support::FakeCommunityService service(":memory:", "Get123Key9", "Post45Key8",
                                          [this] { return host.Url(); });
    ASSERT_TRUE(service.Ok());
    service.MountOn(host);
    engine::OrderedJson o;
    o["CommunityConfig"] = {{"getKey", "Get123Key9"},
                            {"postKey", "Post45Key8"},
                            {"allowLoopbackHttp", true},
                            {"likerTimeout", 1}};
    ASSERT_TRUE(engine::Config::Merge(o));
    service.AddPicture(own, "1_1_color", user, "png", 3, 0);
    service.AddPicture(own, "1_2_color", user, "png", 7, 1);
    // Three publications, one of which the service no longer has.
    auto records = [&] {
        engine::Preferences::SetString(CommonStrings::UserID, user);
        std::ofstream(engine::Files::InData("published_img_data.json"))
            << "{\"files\":[{\"url\":\"" << service.StoredUrl(own, "1_1_color", user) << "\"},{\"url\":\""
            << host.Url() << "/" << own << "/uploader/files/1_9_color/" << user << ".png\"},{\"url\":\""
            << service.StoredUrl(own, "1_2_color", user) << "\"}]}";
    };
    records();
    engine::Preferences::SetInt(CommonStrings::LikesCountKey, 5);
    OpenMenu();
    ASSERT_EQ(gm->publishedImagesData.files.size(), 3u);
    ASSERT_TRUE(Pump([&] { return engine::Preferences::GetInt(CommonStrings::LikesCountKey, 0) == 10; }));
    EXPECT_TRUE(Logged("Likes not loaded. URL - 1_9_color/" + user));
    Tap(Named("ProfileButton"));
    EXPECT_EQ(InMenu<ProfileManager>()->likesCountText->text(), "10");

    // A stored total above what the service counts now stays.
    Restart();
    engine::Preferences::SetInt(CommonStrings::LikesCountKey, 12);
    records();
    ASSERT_TRUE(engine::Config::Merge(o));
    OpenMenu();
    ASSERT_TRUE(Pump([&] { return LoggedCount("Likes not loaded.") >= 1; }));
    PumpSeconds(1);
    EXPECT_EQ(engine::Preferences::GetInt(CommonStrings::LikesCountKey, 0), 12);
}

// On a tablet the promo band is shorter: each page's title, text and button still stand apart, and the
// title stays clear of the profile and settings buttons.
TEST_F(MenuPanels, PromoPagesKeepTitleTextAndButtonApartOnPhonesAndTablets) {
    struct Case {
        int w, h;
        const char* name;
    };
    for (const Case c : {Case{1080, 1920, "phone"}, Case{1536, 2048, "tablet"}}) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.w, c.h);
        OpenMenu();
        auto* promo = InMenu<PromoPanel>();
        ASSERT_TRUE(promo);
        auto rect = [](engine::Node* n) { return n->GetComponent<engine::ui::RectTransform>()->UiRect(); };
        auto apart = [](engine::Rect a, engine::Rect b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        };
        const engine::Rect profile = rect(Named("ProfileButton")), settings = rect(Named("SettingsButton"));
        for (auto& page : promo->_pages) {
            promo->scroll->GoToScreen(int(&page - &promo->_pages[0]));
            PumpSeconds(1);
            engine::Node* n = page->node();
            const engine::Rect title = rect(n->Find("Title")), text = rect(n->Find("Text"));
            EXPECT_TRUE(apart(title, text));
            // The title's words, centred in their box, on one line and clear of the corner buttons.
            auto* words = n->Find("Title")->GetComponentInChildren<engine::ui::Text>();
            const float scale = title.width / n->Find("Title")->GetComponent<engine::ui::RectTransform>()->rect().width;
            const float wordsWidth = words->PreferredWidth() * scale;
            EXPECT_LE(wordsWidth, title.width) << "the title fits on its one line";
            const engine::Rect drawn{title.x + (title.width - wordsWidth) / 2, title.y, wordsWidth, title.height};
            EXPECT_TRUE(apart(drawn, profile) && apart(drawn, settings));
            for (const char* b : {"Button", "Instagram", "TikTok"})
                if (engine::Node* button = n->Find(b)) {
                    EXPECT_TRUE(apart(rect(button), text)) << b;
                    EXPECT_TRUE(apart(rect(button), title)) << b;
                }
        }
        Restart();
    }
    engine::Screen::SetSize(720, 1280);
}
