/*
 * Runs the ad network's life cycle: Init configures and starts it, OnInitialized loads a rewarded
 * ad and an interstitial, and the end of a show loads the next ad of that format. Slot holds the
 * loaded ad and onScreen_ the one being shown, so a load can overlap a show. Network callbacks
 * reach the manager through an engine::Ref and leave it alone once it is gone. The banner goes its
 * own way: it is rebuilt on scene changes, after the splash screen and when initialisation
 * completes.
 */
#include "game/core/Ads/AdMobManager.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "game/common/CommonUiManager.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/GameSessionData.h"

namespace game::core {

namespace {

void Info(const std::string& message) {
    engine::Log::Info(std::string(AdMobManager::TAG) + message);
}
void Error(const std::string& message) {
    engine::Log::Error(std::string(AdMobManager::TAG) + message);
}
const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void AdMobManager::Init() {
    // Nothing in this class clears adsInitializing, so a second Init returns here and the scene
    // handler is not added twice.
    if ((inEditor && config.disableAdsInEditor) || adsInitializing) return;
    adsInitializing = true;
    Info("Start initializing.");

    engine::AdRequestConfiguration requestConfiguration;
    if (config.useTestingDevices) requestConfiguration.testDeviceIds.push_back(kTestDeviceIdPlaceholder);
    if (config.childDirected) {
        requestConfiguration.maxAdContentRating = "G";
        requestConfiguration.tagForChildDirectedTreatment = true;
        requestConfiguration.tagForUnderAgeOfConsent = true;
    }
    auto& ads = engine::Services::Ads();
    // Set before Initialize, because the first ads are requested from its completion callback and
    // must already follow this configuration.
    ads.SetRequestConfiguration(requestConfiguration);

    engine::Ref<AdMobManager> self(this);
    ads.Initialize([self](const std::vector<engine::AdapterStatus>& adapters) {
        if (auto* m = self.get()) m->OnInitialized(adapters);
    });

    // The banner's unit id depends on whether the menu is loaded, so a change of the active scene
    // rebuilds the banner.
    if (auto* app = engine::App::Current())
        sceneChangedHandler_ = app->scenes().activeSceneChanged.Add([self](engine::Scene*, engine::Scene*) {
            if (auto* m = self.get()) m->RefreshBanner();
        });
    if (auto* ui = uiManager.get())
        ui->SetSplashScreenCompletedAction([self] {
            if (auto* m = self.get()) m->LoadBanner();
        });
}

void AdMobManager::OnInitialized(const std::vector<engine::AdapterStatus>& adapters) {
    adsInitializationCompleted = true;
    Info("Initialization completed");
    for (const auto& a : adapters) {
        if (a.ready)
            Info("Adapter: " + a.name + " is initialized.");
        else
            Error("Adapter: " + a.name + " not ready.");
    }
    LoadRewardedAd();
    LoadInterstitialAd();
    // LoadBanner is refused until initialisation completes. If the menu was up before that, the
    // banner is loaded here; otherwise the splash or scene callback does it later.
    if (GameSessionData::wasMenuLoaded) LoadBanner();
}

engine::AdRequest AdMobManager::CreateRequest() const {
    engine::AdRequest request;
    // In ad requests to Google, npa=1 asks for non-personalised ads.
    if (config.childDirected) request.extras["npa"] = "1";
    return request;
}

// Without a gameConfig the answer is false, which holds back banners and interstitials but not
// rewarded ads.
bool AdMobManager::IsFirstPictureOpened() const {
    return gameConfig && gameConfig->IsFirstPictureOpened();
}

// valueMicros counts millionths of the currency unit and is logged unconverted: 2500 stands for
// 0.0025. Banners pass an empty network name, which is logged as unknown.
void AdMobManager::LogPaid(const char* format, const std::string& network, const engine::AdValue& value) {
    Info(std::string("On ") + format + " Ad Paid. Network - " + (network.empty() ? "unknown" : network) +
         " | Value - " + std::to_string(value.valueMicros));
}

void AdMobManager::LoadInterstitialAd() {
    LoadFullScreenAd(engine::AdFormat::Interstitial);
}

void AdMobManager::LoadRewardedAd() {
    LoadFullScreenAd(engine::AdFormat::Rewarded);
}

std::shared_ptr<engine::FullScreenAd>& AdMobManager::Slot(engine::AdFormat format) {
    return format == engine::AdFormat::Rewarded ? _rewardedAd : _interstitialAd;
}

void AdMobManager::LoadFullScreenAd(engine::AdFormat format) {
    if (!adsInitializationCompleted) return;
    const bool rewarded = format == engine::AdFormat::Rewarded;
    if (auto& slot = Slot(format)) {
        // An ad on screen is dropped from the slot but not destroyed; onScreen_ keeps it alive
        // until its close or failure arrives.
        if (slot != onScreen_) slot->Destroy();
        slot.reset();
    }
    if (!rewarded) Info("Load Interstitial ad.");

    engine::Ref<AdMobManager> self(this);
    auto done = [self, format, rewarded](std::shared_ptr<engine::FullScreenAd> ad,
                                         std::optional<engine::AdError> error) {
        auto* m = self.get();
        if (!m) {
            // With the manager gone no slot can take the ad, so it is destroyed here.
            if (ad) ad->Destroy();
            return;
        }
        // A failed load leaves the slot as it is and starts no retry; the next can-show check or
        // show attempt that finds no ad requests one.
        if (error || !ad) {
            const engine::AdError e = error.value_or(engine::AdError{});
            if (rewarded)
                Error("Rewarded Ad failed to load an ad with error : " + e.ToString());
            else
                Error("Interstitial Ad Failed To Load! Code: " + std::to_string(e.code) +
                      " Message: " + e.message + ".");
            return;
        }
        Info(rewarded ? "Rewarded Ad successfully loaded." : "Interstitial ad successfully loaded.");
        // Two requests in flight: the later answer wins, the earlier ad is let go.
        auto& slot = m->Slot(format);
        if (slot && slot != ad && slot != m->onScreen_) slot->Destroy();
        slot = ad;
        // The handler is stored in the ad itself, so capturing a shared_ptr here would make the ad
        // keep itself alive.
        std::weak_ptr<engine::FullScreenAd> weak = ad;
        ad->onPaid.Add([weak, rewarded](const engine::AdValue& v) {
            auto a = weak.lock();
            LogPaid(rewarded ? "Rewarded" : "Interstitial", a ? a->AdSourceName() : "", v);
        });
    };
    auto& network = engine::Services::Ads();
    if (rewarded)
        network.LoadRewarded(config.RewardedUnitId(), CreateRequest(), std::move(done));
    else
        network.LoadInterstitial(config.InterstitialUnitId(), CreateRequest(), std::move(done));
}

bool AdMobManager::CanShowBanner() {
    return adsInitializationCompleted && IsFirstPictureOpened();
}

// Asking has a side effect: with no showable ad it requests one and answers false. The time-out
// runs from the last interstitial closed or reward earned, so a rewarded video postpones
// interstitials too.
bool AdMobManager::CanShowInterstitialAd() {
    if (!adsInitializationCompleted || !IsFirstPictureOpened()) return false;
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        LoadInterstitialAd();
        return false;
    }
    return SecondsSinceLastVideoAd() >= config.videoAdTimeoutSecs;
}

// Rewarded ads wait for neither the time-out nor the first opened picture. Before initialisation
// the load does nothing and the answer is false.
bool AdMobManager::CanShowRewardedAd(RewardedAdType) {
    if (_rewardedAd && _rewardedAd->CanShowAd()) return true;
    LoadRewardedAd();
    return false;
}

// onClosed runs whether the ad closes, fails to open or was not ready, so a caller can continue
// from it in each case. The time-out and the first-picture rule are not checked here;
// CanShowInterstitialAd does that.
void AdMobManager::ShowInterstitial(Action onClosed) {
    Info("Try show interstitial ad.");
    if (!adsInitializationCompleted) {
        ResumeAudio();
        if (onClosed) onClosed();
        return;
    }
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        Error("Interstitial ad is not ready yet. Request new interstitial ad.");
        ResumeAudio();
        LoadInterstitialAd();
        if (onClosed) onClosed();
        return;
    }
    Info("Show interstitial ad.");
    StopSound();
    // Closed and failed-to-open share the caller's action: it runs once.
    auto pending = std::make_shared<Action>(std::move(onClosed));
    auto take = [pending] {
        // A moved-from std::function may still hold a target, so pending is cleared by hand and a
        // second take returns an empty action.
        Action a = std::move(*pending);
        *pending = nullptr;
        return a;
    };
    engine::Ref<AdMobManager> self(this);
    auto ad = _interstitialAd;
    onScreen_ = ad;
    // The handlers keep a bare pointer, for the same ownership reason as onPaid; OffScreen
    // compares it and does not dereference it.
    const engine::FullScreenAd* raw = ad.get();
    ad->onClosed.Add([self, take, raw] {
        // Taken before the manager is looked up, so the caller's action runs even when the manager
        // is gone.
        Action a = take();
        if (auto* m = self.get()) {
            // Must come before the load: while the ad is still recorded as on screen,
            // LoadFullScreenAd would drop it without calling Destroy.
            m->OffScreen(raw);
            Info("Interstitial ad full screen content closed. Request new Interstitial Ad.");
            m->ResumeAudio();
            m->LoadInterstitialAd();
            m->UpdateLastTimeVideoAdShowed();
        }
        if (a) a();
    });
    ad->onFailedToOpen.Add([self, take, raw](const engine::AdError& error) {
        // Unlike a close, a failed opening does not restart the time-out, since no video was
        // watched.
        Action a = take();
        if (auto* m = self.get()) {
            m->OffScreen(raw);
            Error("Interstitial ad failed to open full screen content with error : " + error.ToString() +
                  ". Request new Interstitial Ad.");
            m->ResumeAudio();
            m->LoadInterstitialAd();
        }
        if (a) a();
    });
    ad->Show();
}

// An unready ad or a failed opening leads to notLoaded, an earned reward to onComplete, and a
// close without a reward to onClosed. The type is stored first, so it is known to a retry even
// when no ad was shown.
void AdMobManager::ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded) {
    rewardedAdTypeNowShowed = type;
    Info("Try show rewarded Ad.");
    if (!adsInitializationCompleted) {
        ResumeAudio();
        if (notLoaded) notLoaded();
        return;
    }
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        Error("Rewarded Ad is not ready yet. Request new rewarded ad.");
        ResumeAudio();
        if (notLoaded) notLoaded();
        LoadRewardedAd();
        return;
    }
    auto flow = std::make_shared<RewardedFlow>(
        RewardedFlow{std::move(onComplete), std::move(onClosed), std::move(notLoaded)});
    engine::Ref<AdMobManager> self(this);
    auto ad = _rewardedAd;
    onScreen_ = ad;
    const engine::FullScreenAd* raw = ad.get();
    ad->onClosed.Add([self, flow, raw] {
        auto* m = self.get();
        if (!m) return;
        m->OffScreen(raw);
        Info("Rewarded Ad full screen content closed. Load new ad.");
        m->ResumeAudio();
        m->StartRoutine(m->CloseRewardedLater(flow));
    });
    ad->onFailedToOpen.Add([self, flow, raw](const engine::AdError& error) {
        auto* m = self.get();
        if (!m) return;
        m->OffScreen(raw);
        Error("Rewarded Ad failed to open full screen content with error : " + error.ToString());
        m->ResumeAudio();
        if (!flow->finished) {
            flow->finished = true;
            Action a = std::move(flow->notLoaded);
            if (a) a();
        }
        m->LoadRewardedAd();
    });
    StopSound();
    ad->Show([self, flow](const engine::AdReward&) {
        if (auto* m = self.get()) m->OnRewardEarned(flow);
    });
}

// A late callback from an earlier ad must not clear the record of the one now showing, hence the
// comparison.
void AdMobManager::OffScreen(const engine::FullScreenAd* ad) {
    if (onScreen_.get() != ad) return;
    onScreen_.reset();
}

void AdMobManager::OnRewardEarned(const std::shared_ptr<RewardedFlow>& flow) {
    if (flow->finished) {
        // The close was already answered; granting now would run a second action.
        engine::Log::Warning(std::string(TAG) +
                             "Rewarded Ad reward arrived after the close was handled; ignored.");
        return;
    }
    // Set before the caller's action runs, so the delayed close finds the flow answered. Clearing
    // the other two actions also releases what they captured.
    flow->finished = true;
    flow->onClosed = nullptr;
    flow->notLoaded = nullptr;
    ResumeAudio();
    UpdateLastTimeVideoAdShowed();
    if (gameConfig) gameConfig->IncrementRewardedWatched();
    Info("Rewarded Ad completed. Request new rewarded Ad.");
    Action a = std::move(flow->onComplete);
    if (a) a();
}

// Gives a reward that arrives after the close half a second to win. With a close at 10.0 s, a
// reward at 10.3 s runs onComplete, and at 10.5 s just the new load is left to do; without that
// reward, onClosed runs at 10.5 s.
engine::Routine AdMobManager::CloseRewardedLater(std::shared_ptr<RewardedFlow> flow) {
    co_await engine::Wait::RealSeconds(kRewardedClosedDelaySeconds);
    if (!flow->finished) {
        flow->finished = true;
        Action a = std::move(flow->onClosed);
        if (a) a();
    }
    LoadRewardedAd();
}

// Builds a new banner each time, because the unit id is given at creation. A refused call returns
// before the old banner is touched.
void AdMobManager::LoadBanner() {
    const bool canShow = CanShowBanner();
    Info(std::string("Try show banner ad. Can show - ") + BoolText(canShow));
    if (!canShow) return;

    auto* app = engine::App::Current();
    const bool menuLoaded = app && gameConfig && app->scenes().IsLoaded(gameConfig->scenesConfig.menuScene);
    if (_bannerAd) {
        Info("Destroying banner ad.");
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
    const std::string unitId = menuLoaded ? config.BannerUnitId() : config.BannerUnitIdOnColoringScene();
    _bannerAd = engine::Services::Ads().CreateBanner(unitId);
    if (!_bannerAd) return;
    // The handlers are added before Load, so even an immediate answer reaches them.
    _bannerAd->onLoaded.Add([] { Info("Banner Loaded"); });
    _bannerAd->onLoadFailed.Add([](const engine::AdError& e) {
        Error("Banner Failed To Load! Code: " + std::to_string(e.code) + ". Message: " + e.message + ".");
    });
    _bannerAd->onPaid.Add([](const engine::AdValue& v) { LogPaid("Banner", "", v); });

    // The size is passed on before the load starts and does not depend on its result.
    const int height = inEditor ? kEditorBannerHeight : _bannerAd->HeightInPixels();
    if (gameConfig) gameConfig->SetBannerSize(static_cast<float>(height));
    Info("Load Banner ad.");
    _bannerAd->Load(CreateRequest());
}

// Acts on the current banner alone; LoadBanner does not carry the hidden state over to a new one.
void AdMobManager::HideBannerState(bool hide) {
    if (!_bannerAd) return;
    Info(std::string("Hide Banner State - ") + BoolText(hide));
    if (hide)
        _bannerAd->Hide();
    else
        _bannerAd->Show();
}

void AdMobManager::RefreshBanner() {
    Info("Refresh Banner ad.");
    LoadBanner();
}

// A handler id of 0 means none is registered. Ids and pointers are reset as they are released, so
// a repeated call finds nothing to do.
void AdMobManager::OnDestroy() {
    if (sceneChangedHandler_) {
        if (auto* app = engine::App::Current()) app->scenes().activeSceneChanged.Remove(sceneChangedHandler_);
        sceneChangedHandler_ = 0;
    }
    for (auto* ad : {&_interstitialAd, &_rewardedAd})
        if (*ad) {
            (*ad)->Destroy();
            ad->reset();
        }
    if (_bannerAd) {
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
}

}  // namespace game::core
