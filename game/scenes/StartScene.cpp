/*
 * Assembles the app's start scene in code: one GameManager node that carries the services as
 * components, and below it one canvas with the app-wide dialogs, the transition overlay and the
 * splash. Build creates each part and stores its pointer in the manager, the UI manager or the
 * part that uses it. All of this happens inside one construction scope, so the parts wake only
 * once the wiring is done. The order of creation matters twice: the manager has to be the first
 * component, and the canvas children are stacked in the order they are made.
 */
#include "game/scenes/StartScene.h"

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/ReviewRequester.h"
#include "game/common/SceneTransitionManager.h"
#include "game/common/SplashScreenManager.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/configs/GameConfig.h"
#include "game/core/Ads/AdMobManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/Analytics/AppsFlyerManager.h"
#include "game/core/Analytics/FacebookManager.h"
#include "game/core/Analytics/FirebaseManager.h"
#include "game/core/Analytics/IosTrackingManager.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/Consent/AdMobConsentManager.h"
#include "game/core/GameManager.h"
#include "game/core/Notifications/NotificationsManager.h"
#include "game/core/Push/FirebaseCloudMessaging.h"
#include "game/scenes/AppDialogs.h"
#include "game/dialogs/DialogHooks.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/HostController.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/remote/SimpleDownloader.h"
#include "game/remote/XmlLoader.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/PromptDialogs.h"
#include "game/scenes/StartSceneConfig.h"

namespace game::scenes {

using namespace game::common;

void StartScene::Build(engine::Scene&) {
    StartSceneConfig cfg;
    engine::Config::Read("StartSceneConfig", cfg);
    // Holds back the creation hooks until Build returns, so a component may be added first and
    // given its pointers on later lines. A field set after the scope has ended would come too late
    // for a hook that reads it.
    engine::ConstructionScope scope;

    // The manager comes first so its creation hook wires the parts below before theirs run.
    auto* root = engine::Node::Create("GameManager");
    auto* gm = root->AddComponent<core::GameManager>();
    gm->nativeBackController = root->AddComponent<NativeBackController>();
    gm->reviewRequester = root->AddComponent<ReviewRequester>();
    gm->hostController = root->AddComponent<remote::HostController>();
    gm->contentPackManager = root->AddComponent<remote::ContentPackManager>();
    gm->xmlLoader = root->AddComponent<remote::XmlLoader>();
    gm->remoteDataUpdater = root->AddComponent<remote::RemoteDataUpdater>();
    gm->simpleDownloader = root->AddComponent<remote::SimpleDownloader>();
    auto* community = root->AddComponent<community::CommunityImagesLoader>();
    // Points at the manager's own data and copies nothing. Both components sit on the same node,
    // so the records last as long as the loader.
    community->records = &gm->data();
    gm->communityImagesLoader = community;
    // The notification, music and sound managers are given addresses of configurations stored
    // inside the GameManager, so that component must stay in place for as long as they use them.
    gm->notificationsManager = core::NotificationsManager::Create(root, &gm->config);
    gm->musicManager = core::MusicManager::Create(root, &gm->audioConfig);
    gm->soundVibroManager = core::SoundsVibroManager::Create(root, &gm->audioConfig);
    // The dialogs' click is the app's sound; a second start scene's manager goes away at once.
    if (!core::GameManager::Instance) {
        // The hook is static and can outlive this node, so it captures a Ref and asks it for the
        // manager at each click. Once the manager is gone the click is silent; a captured plain
        // pointer would dangle.
        engine::Ref<core::SoundsVibroManager> sounds = gm->soundVibroManager;
        dialogs::DialogHooks::playClick = [sounds] {
            if (auto* s = sounds.get()) s->PlayClick();
        };
    }
    gm->cloudMessaging = root->AddComponent<core::FirebaseCloudMessaging>();
    gm->consentManager = root->AddComponent<core::AdMobConsentManager>();
    gm->iosTrackingManager = root->AddComponent<core::IosTrackingManager>();
    gm->adMobManager = root->AddComponent<core::AdMobManager>();
    auto* analytics = root->AddComponent<core::AnalyticsManager>();
    // The three trackers are reached through the AnalyticsManager; the GameManager keeps a pointer
    // to that one alone.
    analytics->firebase = root->AddComponent<core::FirebaseManager>();
    analytics->facebook = root->AddComponent<core::FacebookManager>();
    analytics->appsflyer = root->AddComponent<core::AppsFlyerManager>();
    gm->analytics = analytics;

    // A child of the GameManager node, so the dialogs, overlay and splash live and go with the
    // manager.
    auto* canvas = SceneUi::CreateCanvas("Canvas", root, cfg.referenceResolution, cfg.matchWidthOrHeight,
                                         cfg.sortingOrder);
    auto* ui = canvas->node()->AddComponent<CommonUiManager>();
    gm->uiManager = ui;

    // The app-wide dialogs under the overlay, the overlay under the splash.
    scenes::AppDialogs::BuildAppWide(canvas->node(), ui, gm->adMobManager, &gm->config);
    scenes::AppDialogs::RegisterBackKeys();
    // Also stores the dialog in ui->rateUsDialog. The dialog keeps using appData, which is part of
    // the manager's configuration on the node above it and so meets the need to outlive the
    // dialog.
    PromptDialogs::BuildRateUsDialog(canvas->node(), ui, gm->config.appData, PromptDialogs::Game());
    // Covers the feedback and short-video prompts as well, though only the rate-us dialog is built
    // in this scene.
    PromptDialogs::RegisterBackKeys();

    auto* overlayImage =
        SceneUi::CreatePanel("SceneTransition", canvas->node(), SceneUi::ParseColor(cfg.transitionColor));
    auto* overlayNode = overlayImage->node();
    // A canvas group acts on its node and everything below it, so the manager can treat the panel
    // and its "LoadAd" label as one.
    auto* overlayGroup = overlayNode->AddComponent<engine::ui::CanvasGroup>();
    auto* overlay = overlayNode->AddComponent<SceneTransitionManager>();
    overlay->canvasGroup = overlayGroup;
    auto* loadAd = SceneUi::CreateLabel("LoadAd", overlayNode, cfg.loadAdText, cfg.loadAdFontSize,
                                        SceneUi::ParseColor(cfg.loadAdColor), 0, 80);
    overlay->loadAd = loadAd->node();
    ui->sceneTransition = overlay;

    // Has to stay the last child made on the canvas: a panel created after it would be drawn over
    // the splash.
    auto* splashImage =
        SceneUi::CreatePanel("Splash", canvas->node(), SceneUi::ParseColor(cfg.splashBackground));
    auto* splashNode = splashImage->node();
    auto* splashGroup = splashNode->AddComponent<engine::ui::CanvasGroup>();
    auto* splash = splashNode->AddComponent<SplashScreenManager>();
    splash->canvasGroup = splashGroup;
    splash->skipInEditor = cfg.skipInEditor;
    splash->logoAnimationSec = cfg.logoAnimationSec;
    splash->imageHidingTime = cfg.imageHidingTime;
    splash->imageHidingDelay = cfg.imageHidingDelay;
    auto* logo = engine::ui::RectTransform::Create("Logo", splashNode);
    logo->Stretch();
    // The two bands meet without overlapping: the title is centred at 60 with a height of 120 and
    // covers 0 to 120, the tagline at -30 with a height of 60 covers -60 to 0. Changing one height
    // means moving the other's centre.
    SceneUi::CreateLabel("Title", logo->node(), cfg.logoText, cfg.logoFontSize,
                         SceneUi::ParseColor(cfg.logoColor), 60, 120, true);
    SceneUi::CreateLabel("Tagline", logo->node(), cfg.taglineText, cfg.taglineFontSize,
                         SceneUi::ParseColor(cfg.taglineColor), -30, 60);
    // The logo starts hidden, and the splash manager gets the node that holds both texts, so they
    // appear together. The loading text below is a child of the splash itself, so hiding the logo
    // does not hide it.
    logo->node()->SetActive(false);
    splash->logo = logo->node();
    auto* loading = SceneUi::CreateLabel("LoadingText", splashNode, cfg.loadingText, cfg.loadingFontSize,
                                         SceneUi::ParseColor(cfg.loadingColor), -400, 60);
    splash->loadingText = loading->node();
    ui->splashScreen = splash;
}

}  // namespace game::scenes
