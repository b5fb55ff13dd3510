/*
 * Brings the app up in stages. Awake claims Instance, loads the configs and wires the managers to
 * each other; Start then launches StartUpRoutine. From there two strands run side by side: the
 * host check leads through OnHostsChecked to the menu scene and the catalogue, while the routine
 * waits out the logo and the notification request before starting consent. Other parts follow the
 * progress through flags in GameSessionData. The catalogue and saved-progress methods simply
 * forward to data_.
 */
#include "game/core/GameManager.h"

#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/ReviewRequester.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/Ads/AdMobManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/Consent/AdMobConsentManager.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/core/Push/FirebaseCloudMessaging.h"
#include "game/model/Categories.h"
#include "game/model/ItemToSave.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/HostController.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/remote/SimpleDownloader.h"
#include "game/remote/XmlLoader.h"
#include "game/utils/CommonUtils.h"

namespace game::core {

// The two event members are references to the data half's own events, so subscribing through
// either reaches the same event. data_ comes from the base class and therefore exists before they
// are bound.
GameManager::GameManager() : onDataDeserialized(data_->onDataDeserialized), onDataUpdated(data_->onDataUpdated) {}

void GameManager::LoadLocalItemsData() { data_->LoadLocalItemsData(); }
void GameManager::UpdateItemsData() { data_->UpdateItemsData(); }
void GameManager::DeserializationTags() { data_->DeserializationTags(); }
void GameManager::DeserializationData(bool isUpdate) { data_->DeserializationData(isUpdate); }
void GameManager::LoadSavedData() { data_->LoadSavedData(); }
void GameManager::AddPublicationsIfCan() { data_->AddPublicationsIfCan(); }
void GameManager::AddPublication() { data_->AddPublication(); }
void GameManager::LoadRatedImagesData() { data_->LoadRatedImagesData(); }
void GameManager::LoadPublishedImagesData() { data_->LoadPublishedImagesData(); }
void GameManager::AddRatedImageToData(const std::string& pictureId, const std::string& fileNameWithOutExtension,
                                      bool isOstrel3DImage, bool isQuabel3DImage) {
    data_->AddRatedImageToData(pictureId, fileNameWithOutExtension, isOstrel3DImage, isQuabel3DImage);
}
bool GameManager::WasCommunityImageRatedBefore(const std::string& pictureId,
                                               const std::string& fileNameWithOutExtension, bool isOstrel3DImage,
                                               bool isQuabel3DImage) const {
    return data_->WasCommunityImageRatedBefore(pictureId, fileNameWithOutExtension, isOstrel3DImage,
                                               isQuabel3DImage);
}
void GameManager::AddPublishedImageToData(const std::string& url) { data_->AddPublishedImageToData(url); }
bool GameManager::WasImagePublishedBefore(const std::string& pictureId) const {
    return data_->WasImagePublishedBefore(pictureId);
}
std::vector<model::ItemToSave> GameManager::GetNextItems(int currentCollectionId,
                                                         const std::string& currentItemName) {
    return data_->GetNextItems(currentCollectionId, currentItemName);
}
void GameManager::TryShowInAppReview() { data_->TryShowInAppReview(); }

void GameManager::Awake() {
    if (Instance && Instance.get() != this) {
        // The second object leaves before any config is loaded or wired, so the first one's
        // Instance and scene loader stay untouched.
        duplicate_ = true;
        engine::Log::Info(std::string(TAG) + "Another start object is running; this one is destroyed.");
        engine::Node::Destroy(node());
        return;
    }
    Instance = this;
    engine::Node::DontDestroyOnLoad(node());
    ApplySettings();
    config.LoadAssets();
    config.InitGameConfig();
    audioConfig.LoadAssets();
    // The audio config gets a pointer to the game config, which is therefore loaded and
    // initialised first. WireParts comes last because it hands out config.hosts.
    audioConfig.SetGameConfig(&config);
    audioConfig.InitSoundConfig();
    WireParts();
}

void GameManager::ApplySettings() {
    engine::Screen::SetKeepAwake(true);  // the screen never dims while a picture is coloured
    engine::App::Get().SetTargetFrameRate(60);
    engine::TweenSettings tweens;
    tweens.recycle = true;
    tweens.safeMode = true;
    tweens.logLevel = engine::LogLevel::Error;
    tweens.tweenCapacity = kTweenCapacity;
    tweens.sequenceCapacity = kSequenceCapacity;
    engine::Tweens::Init(tweens);
}

// Gives the managers their configs, their references to each other and their callbacks. Every part
// is optional, and an empty reference is skipped. The config pointers lead into this object, so no
// part may use them after it is gone.
void GameManager::WireParts() {
    // This global function captures the bare object pointer, which is why OnDestroy clears it.
    utils::CommonUtils::coloringSceneLoader = [this](int collectionId, const std::string& itemName) {
        LoadColoringScene(collectionId, itemName);
    };
    if (auto* m = musicManager.get()) m->config = &audioConfig;
    if (auto* s = soundVibroManager.get()) s->config = &audioConfig;
    if (auto* f = cloudMessaging.get()) f->config = &config;
    if (auto* ui = uiManager.get())
        if (auto* t = ui->sceneTransition.get()) {
            // The callback holds its own reference to the music manager and checks it at each
            // call, so it does nothing once that manager is gone.
            engine::Ref<MusicManager> music = musicManager;
            t->pauseMusic = [music] {
                if (auto* m = music.get()) m->SetPauseMusic(true, 0);
            };
        }
    if (auto* x = xmlLoader.get()) {
        // The loader reports its catalogue outcomes back through the IItemsDataLoader interface
        // that this class implements.
        x->itemsLoader = this;
        x->config = &config;
        x->ApplyConfig(config.hosts);
    }
    if (auto* h = hostController.get()) h->ApplyConfig(config.hosts);
    if (auto* c = contentPackManager.get()) c->ApplyConfig(config.hosts);
    if (auto* r = remoteDataUpdater.get()) {
        r->config = &config;
        r->simpleDownloader = simpleDownloader;
    }
    if (auto* s = simpleDownloader.get()) {
        s->remoteDataUpdater = remoteDataUpdater;
        // Passed as a function, not a value: the catalogue may not be loaded yet, and each call
        // reads the one held at that moment.
        s->itemsData = [this] { return itemsData; };
    }
    if (auto* c = consentManager.get()) {
        c->config = &config;
        c->adsManager = adMobManager;
        c->analytics = analytics;
    }
    if (auto* a = adMobManager.get()) {
        a->config.LoadAssets();
        // The game config and the UI are set only on this concrete type; a different ads manager
        // still gets its config loaded and the two audio callbacks.
        if (auto* admob = dynamic_cast<AdMobManager*>(a)) {
            admob->gameConfig = &config;
            admob->uiManager = uiManager;
        }
        engine::Ref<MusicManager> music = musicManager;
        a->resumeAudio = [music] {
            // The global pause is lifted at once, but the fade in waits 0.25 seconds, so full
            // volume returns after 0.25 + 2 = 2.25 seconds.
            if (auto* m = music.get()) m->SetPauseMusic(false, 0.25f);
        };
        engine::Ref<SoundsVibroManager> sfx = soundVibroManager;
        a->stopSound = [sfx] {
            if (auto* s = sfx.get()) s->StopSound();
        };
    }
    if (auto* b = nativeBackController.get()) {
        b->showExitDialog = [this] {
            auto* ui = uiManager.get();
            // Not while the overlay covers a scene change: the dialog would open over the next scene.
            if (!ui || ui->isSceneTransitionActive()) return;
            if (auto* exit = ui->exitDialog.get()) exit->ShowDialog();
        };
    }
    data_->requestReview = [this] {
        if (auto* r = reviewRequester.get()) r->Request(nullptr);
    };
}

// The app always runs the load at once (the editor's short delay has no use here).
void GameManager::LoadColoringScene(int collectionId, const std::string& itemName) {
    if (auto* ui = uiManager.get()) ui->HideDialogs();
    // The session is filled before the load is requested, so the choice is in place whenever the
    // scene opens. Without a catalogue the name is empty and the item null, and the scene is
    // loaded all the same.
    GameSessionData::CollectionId = collectionId;
    GameSessionData::CollectionName = itemsData ? itemsData->GetCollectionName(collectionId) : std::string();
    GameSessionData::Item = itemsData ? itemsData->FindItem(collectionId, itemName) : nullptr;
    engine::App::Get().scenes().LoadSceneAsync(config.scenesConfig.coloringScene, engine::LoadSceneMode::Single);
}

void GameManager::Start() {
    // Should Start still be reached on a duplicate, this keeps it from running the start-up a
    // second time.
    if (duplicate_) return;
    StartRoutine(StartUpRoutine());
}

void GameManager::OnDestroy() {
    // The check matters for a duplicate: its destruction must not clear the Instance and loader
    // that belong to the first object.
    if (Instance.get() == this) {
        Instance.reset();
        utils::CommonUtils::coloringSceneLoader = nullptr;
    }
}

engine::Routine GameManager::StartUpRoutine() {
    AddPublicationsIfCan();
    config.IncrementSessionId();
    auto* ui = uiManager.get();
    if (ui) ui->ShowFirstScene();
    if (auto* m = musicManager.get()) m->LaunchPlayMusic(0);
    engine::Ref<GameManager> self(this);
    if (auto* h = hostController.get()) {
        // The check is not awaited: the logo and the permission request go on meanwhile, and the
        // answer may come at any point among them. The reference covers an answer that arrives
        // after this object is destroyed.
        h->CheckAccessToHosts([self] {
            if (auto* gm = self.get()) gm->OnHostsChecked();
        });
    } else {
        // Without a host controller the menu load is requested right here, before the logo wait.
        OnHostsChecked();
    }

    double logoSeconds = 0;
    // With no UI or no splash screen the wait stays at zero seconds.
    if (ui && ui->splashScreen) logoSeconds = ui->splashScreen->logoAnimationSec;
    co_await engine::Wait::Seconds(logoSeconds);

    RequestNotif();
    // Whatever handles the request must set this flag for a refusal too; while it is false, the
    // consent flow does not start.
    co_await engine::Wait::Until([] { return GameSessionData::wasRequestNotifCompleted; });

    if (auto* c = consentManager.get()) {
        c->UpdateConsentStatus();
    } else {
        // Nobody to ask: the splash must not wait for a flow that never runs.
        GameSessionData::wasConsentCompleted = true;
    }
}

void GameManager::OnHostsChecked() {
    if (auto* c = contentPackManager.get()) {
        c->UpdateContentCatalogs();
    } else {
        // With no content pack manager there is no update to wait for, so the step is marked as
        // done.
        GameSessionData::wasContentCatalogUpdated = true;
    }
    LoadXmlDataOrFirstScene();
    LoadRatedImagesData();
    LoadPublishedImagesData();
}

// The app always takes the device's road: the preparation tool is a program of its own.
void GameManager::LoadXmlDataOrFirstScene() {
    // The menu is requested before the catalogue, so its opening does not depend on the download;
    // without an XML loader the menu still opens.
    LoadMenuScene();
    if (auto* x = xmlLoader.get()) x->LoadXmlData();
}

void GameManager::LoadMenuScene() {
    // A scene asked for on the command line opens instead, the first time only.
    std::string scene = std::exchange(GameSessionData::directScene, std::string());
    // Example: a requested scene that has a builder opens on the first call; the exchange has
    // emptied the request, so the second call opens the menu. A name without a builder is logged
    // and replaced by the menu.
    if (scene.empty() || !engine::App::Get().scenes().HasBuilder(scene)) {
        if (!scene.empty()) engine::Log::Error(std::string(TAG) + "No scene named " + scene + "; the menu opens.");
        scene = config.scenesConfig.menuScene;
    }
    engine::App::Get().scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Single);
}

}  // namespace game::core
