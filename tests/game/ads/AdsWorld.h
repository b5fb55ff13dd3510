#pragma once
// The persistent start object as the ads see it: the ads implementation, the app-wide UI owner
// with a real transition overlay, the scriptable device services, a fake wall clock and frames
// of 1/64 s (which add up exactly). The overlay's music pause and the ads' audio resume are
// wired to the global audio pause, so tests can see audio held and released.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedConsent.h"
#include "engine/services/ScriptedCrashReports.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/CommonUiManager.h"
#include "game/common/SceneTransitionManager.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/Ads/AdMobManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"

class AdsWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;
    static constexpr const char* kMenu = "Menu";
    static constexpr const char* kColoring = "ColoringScene";

    AdsWorld() {
        game::scenes::GameProcessState::Reset();
        game_ = std::make_unique<testsupport::HeadlessGame>();
        services = engine::Services::UseScripted();

        gameConfig.scenesConfig.menuScene = kMenu;
        gameConfig.scenesConfig.coloringScene = kColoring;
        gameConfig.isFirstPictureOpened = true;
        auto& scenes = game_->app().scenes();
        scenes.RegisterBuilder(kMenu, [](engine::Scene&) { engine::Node::Create("MenuRoot"); });
        scenes.RegisterBuilder(kColoring, [](engine::Scene&) { engine::Node::Create("ColoringRoot"); });

        {
            engine::ConstructionScope scope;
            root = engine::Node::Create("GameManager");
            engine::Node::DontDestroyOnLoad(root);
            auto* overlayNode = engine::Node::Create("Transition", root);
            overlayGroup = overlayNode->AddComponent<engine::ui::CanvasGroup>();
            overlay = overlayNode->AddComponent<game::common::SceneTransitionManager>();
            overlay->canvasGroup = overlayGroup;
            overlay->pauseMusic = [] { engine::Audio::SetPaused(true); };
            ui = root->AddComponent<game::common::CommonUiManager>();
            ui->sceneTransition = overlay;

            ads = root->AddComponent<game::core::AdMobManager>();
            ads->config.isTesting = false;
            ads->config.videoAdTimeoutSecs = 30;
            ads->config.bannerUnitIdGooglePlay = "banner-menu";
            ads->config.bannerUnitIdGooglePlayOnColoringScene = "banner-coloring";
            ads->config.interstitialUnitIdGooglePlay = "interstitial";
            ads->config.rewardedUnitIdGooglePlay = "rewarded";
            ads->gameConfig = &gameConfig;
            ads->uiManager = ui;
            ads->resumeAudio = [this] {
                ++resumes;
                engine::Audio::SetPaused(false);
            };
            ads->stopSound = [this] { ++soundStops; };
        }
        Frames(1);  // Start: the overlay hides itself
    }
    ~AdsWorld() override {
        game_.reset();
        game::scenes::GameProcessState::Reset();
    }

    engine::App& app() { return game_->app(); }
    engine::FakeClock& clock() { return game_->clock(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game_->app().RunFrame(kFrame);
            ++frame;
        }
    }
    // Whole frames until at least s seconds have passed.
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame - 1e-9))); }
    // Init, then the network's answer and the first loads.
    void StartAds() {
        ads->Init();
        Frames(2);
    }
    bool Logged(const std::string& text) const { return game_->Logged(text); }
    size_t LoggedCount(const std::string& text) const { return game_->LoggedCount(text); }

    engine::Services::Scripted services;
    game::configs::GameConfig gameConfig;
    engine::Node* root = nullptr;
    engine::ui::CanvasGroup* overlayGroup = nullptr;
    game::common::SceneTransitionManager* overlay = nullptr;
    game::common::CommonUiManager* ui = nullptr;
    game::core::AdMobManager* ads = nullptr;
    int resumes = 0;
    int soundStops = 0;
    int frame = 0;

private:
    std::unique_ptr<testsupport::HeadlessGame> game_;
};
