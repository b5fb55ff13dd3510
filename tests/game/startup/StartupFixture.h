#pragma once
// The whole start-up on the headless game: the real start scene against a fake data host on
// loopback, scriptable device services, and a timeline of the start-up flags in game time.
// Frames are pumped together with the HTTP client, since replies take real time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "ConfigText.h"
#include "HeadlessGame.h"
#include "engine/input/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Http.h"
#include "engine/platform/Resources.h"
#include "engine/services/ScriptedConsent.h"
#include "engine/services/ScriptedNotifications.h"
#include "engine/services/Services.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/SplashScreenManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/CategoryVH.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualList.h"
#include "game/scenes/GameProcessState.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeDataHost.h"

namespace startup_tests {

using game::core::GameManager;
using game::core::GameSessionData;

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class StartupFixture : public ::testing::Test {
protected:
    static constexpr double kLogo = 2;    // splash logo time
    static constexpr double kHide = 1.5;  // splash delay + fade
    static constexpr const char* kLastModified = "Wed, 21 Oct 2026 07:28:00 GMT";

    void SetUp() override { NewProcess(); }
    void TearDown() override { EndProcess(); }

    // A fresh process: game and engine state, services, session flags.
    void NewProcess(bool render = false) {
        game::scenes::GameProcessState::Reset();
        game_ = std::make_unique<testsupport::HeadlessGame>(render);
        services = engine::Services::UseScripted();
        services.notifications->SetPermission(engine::PermissionStatus::Allowed, 1);
        times.clear();
        deserialized = updated = 0;
    }
    void EndProcess() {
        game_.reset();
        game::scenes::GameProcessState::Reset();
    }

    // Serves the built-in catalogue (or xml) with a Last-Modified date.
    void ServeCatalogue(std::string xml = {}) {
        if (xml.empty()) xml = ReadFile(engine::Resources::Path("data/my_data_android.xml"));
        host.SetCatalogue(std::move(xml), kLastModified);
        if (!host.IsRunning()) {
            ASSERT_TRUE(host.Start());
        }
    }
    // Points both data hosts at hostName, with one-second time-outs.
    void UseHosts(const std::string& hostName, int updateEveryMins = 15) {
        ASSERT_TRUE(testsupport::MergeConfig(
            R"({"HostsConfig": {"scheme": "http://", "defaultHost": ")" + hostName + R"(", "fallbackHost": ")" +
            hostName + R"(", "timeout": 1, "dataTimeout": 1, "contentTimeout": 1, "updateEveryMins": )" +
            std::to_string(updateEveryMins) + R"(}, "StartSceneConfig": {"logoAnimationSec": )" +
            std::to_string(kLogo) + "}}"));
    }

    void Launch() {
        auto& scenes = game_->app().scenes();
        game::scenes::GameScenes::Register(scenes);
        scenes.LoadScene(game::scenes::GameScenes::StartSceneName());
        gm = GameManager::Instance.get();
        ASSERT_TRUE(gm);
        gm->onDataDeserialized.Add([this] { ++deserialized; });
        gm->onDataUpdated.Add([this] { ++updated; });
    }

    // The back key pressed for one frame and released in the next.
    void PressBack() {
        engine::Input::KeyDown(engine::Key::Back);
        Step();
        engine::Input::KeyUp(engine::Key::Back);
        Step();
    }
    // One frame, then the flags that turned on are stamped with the game time.
    void Step() {
        game_->RunFrames(1);
        engine::Http::Poll(1);
        double now = engine::Time::Now();
        auto stamp = [&](const char* name, bool on) {
            if (on && !times.count(name)) times[name] = now;
        };
        stamp("CC", GameSessionData::wasContentCatalogUpdated);
        stamp("D", GameSessionData::wasDataDeserialised);
        stamp("NA", GameSessionData::wasRequestNotifCompleted);
        stamp("CO", GameSessionData::wasConsentCompleted);
        stamp("SD", GameSessionData::wasMenuLoaded);
        stamp("Menu", game_->app().scenes().IsLoaded("Menu"));
        if (auto* s = Splash(); s && s->loadingText && s->loadingText->activeSelf()) stamp("Loading", true);
    }
    // Steps until pred holds; false after limit of real time.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
        }
        return true;
    }
    void PumpSeconds(double gameSeconds) {
        double until = engine::Time::Now() + gameSeconds;
        Pump([&] { return engine::Time::Now() >= until; });
    }
    bool PumpToSplashGone() {
        return Pump([this] { return times.count("SD") > 0; });
    }

    game::common::SplashScreenManager* Splash() const {
        auto* g = GameManager::Instance.get();
        return g && g->uiManager ? g->uiManager->splashScreen.get() : nullptr;
    }
    double T(const char* name) const {
        auto it = times.find(name);
        return it == times.end() ? -1 : it->second;
    }
    // A loaded menu preview under the screen point: a tap there opens its picture.
    static bool PreviewUnder(engine::Vec2 screenPoint) {
        engine::Node* hit = engine::ui::EventSystem::Raycast(engine::ui::EventSystem::ScreenToUi(screenPoint));
        return hit && hit->name() == "Preview";
    }
    // The screen point at the centre of a picture of the menu's first page (a point of the upper
    // left quarter while the menu is not there).
    engine::Vec2 FirstPicture() { return Picture(0); }
    engine::Vec2 Picture(int index) {
        engine::Vec2 fallback{180, 400};
        auto* scene = game_->app().scenes().GetScene("Menu");
        if (!scene) return fallback;
        game::menu::CategoriesGridAdapter* pager = nullptr;
        for (auto* root : scene->Roots())
            if ((pager = root->GetComponentInChildren<game::menu::CategoriesGridAdapter>(true))) break;
        engine::Node* page = pager && pager->list ? pager->list->CellAt(0) : nullptr;
        auto* view = page ? page->GetComponent<game::menu::CategoryVH>() : nullptr;
        auto* grid = view ? view->grid.get() : nullptr;
        engine::Node* cell = grid && grid->grid ? grid->grid->CellAt(index) : nullptr;
        auto* rt = cell ? cell->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rt) return fallback;
        engine::Rect r = rt->UiRect();
        return {r.x + r.width / 2, float(engine::Screen::Height()) - (r.y + r.height / 2)};
    }
    bool Logged(const std::string& text) const { return game_->Logged(text); }
    size_t LoggedCount(const std::string& text) const { return game_->LoggedCount(text); }
    testsupport::HeadlessGame& headless() { return *game_; }

    // The splash never goes before its three flags, nor before the logo time plus its fade.
    void ExpectSplashRule() {
        ASSERT_GE(T("SD"), 0);
        double last = std::max({T("CC"), T("CO"), T("D")});
        // A flag set early in a frame (a service answer) is seen by that frame's routines.
        EXPECT_GE(T("SD"), last + kHide - testsupport::HeadlessGame::kFrame - 1e-6);
        EXPECT_GE(T("SD"), kLogo + kHide - 1e-6);
    }

    support::FakeDataHost host;
    engine::Services::Scripted services;
    GameManager* gm = nullptr;
    std::map<std::string, double> times;
    int deserialized = 0, updated = 0;

private:
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

}  // namespace startup_tests
