/*
 * Drives the colouring scene as a chain of routines that hand over through flags. Awake claims the
 * singleton, Start installs the hooks and launches FirstFrame, which picks the item, starts
 * StartColoring and waits for the ready flags before hiding the overlay. StartColoring loads the
 * picture and then calls Init, which sets up the camera, the finish screen and the free mode in
 * turn. From there taps go to the current manager until FinishLevel hands the scene to the finish
 * screen and the replay. A failure on the way sets initFailed_, which ends the waits and leads
 * back to the menu.
 */
#include "game/coloring/GeneralColoringManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ContentPacks.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/SvgImportOptions.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorRenderer.h"
#include "game/coloring/BackButton.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/ColoringSurroundManager.h"
#include "game/coloring/ColoringPalette.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/GeneralUiManager.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/ICameraUiBounds.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/coloring/PipetteManager.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/Tutorial.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/OpenPictureFlow.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/ExitDialog.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"

namespace game::coloring {

using core::GameManager;
using core::GameSessionData;
using engine::Log;

// Either becomes the singleton or, when another live controller holds it, marks itself as a
// duplicate and asks for its own node to be destroyed. An Instance already pending destruction
// does not count as live, so this controller simply takes its place.
void GeneralColoringManager::Awake() {
    // A new scene: the opening that led here is over.
    common::OpenPictureFlow::isOpening = false;
    // The controller of a scene being replaced by this one (the next picture) gives way.
    if (Instance && Instance.get() != this && !Instance->pendingDestroy()) {
        // Start and OnDestroy test this flag and return at once, so a duplicate neither installs
        // hooks nor tears down what belongs to the controller that stays.
        duplicate_ = true;
        engine::Node::Destroy(node());
        return;
    }
    Instance = this;
    svgRenderer_ = node()->GetComponent<engine::VectorRenderer>();
    colorsModifier_ = node()->GetComponent<geometry::SVGLayersColorsModifier>();
    // The free mode is the current manager until SetCurrentManager replaces it; the calls that go
    // through currentManager_ accept null.
    currentManager_ = coloringFreeMode.get();
    if (auto* f = coloringFreeMode.get()) f->SetManager(this);
    if (GameSessionData::DefaultColoringMode == model::ColoringMode::Free)
        if (auto* p = palette.get()) p->ShowUi();
}

// The hooks go in before FirstFrame because that routine waits for wasPreserveTexturesLoaded,
// which is raised by a callback SetHooks installs.
void GeneralColoringManager::Start() {
    if (duplicate_) return;
    SetHooks();
    SubscribeColoringButtons();
    StartRoutine(FirstFrame());
}

// Connects the camera's zoom and tap events and the zoom-out button to this controller. The
// callbacks hold a Ref and check it on each call instead of capturing this, so one that fires
// after the controller is gone does nothing.
void GeneralColoringManager::SubscribeColoringButtons() {
    auto* cam = touchCamera.get();
    if (!cam) return;
    engine::Ref<GeneralColoringManager> self(this);
    auto* gm = GameManager::Instance.get();
    // The tutorial listener is added only while the tutorial is still to be completed.
    // ShowTutorialOnZoomed asks the config again, since the tutorial can be completed while this
    // listener stays subscribed.
    if (gm && !gm->config.WasTutorialComplete())
        cam->updateZoomButton.Add([self](bool zoomed) {
            if (auto* m = self.get()) m->ShowTutorialOnZoomed(zoomed);
        });
    // The zoom-out button shows while the picture is zoomed in and zooms it out again.
    cam->updateZoomButton.Add([self](bool zoomed) {
        auto* m = self.get();
        if (auto* ui = m ? m->uiManager.get() : nullptr) ui->SetZoomButtonActive(zoomed);
    });
    // The offset comes from the camera here, whereas OnScreenTap supplies tapPickOffset itself;
    // both end in OnTap.
    cam->onTap.Add([self](engine::Vec2 world, float offset) {
        if (auto* m = self.get()) m->OnTap(world, offset);
    });
    if (auto* ui = uiManager.get())
        ui->SubscribeZoomOutButton([self] {
            auto* m = self.get();
            if (!m) return;
            m->PlayClick();
            if (auto* c = m->touchCamera.get()) c->DoZoomOut();
        });
}

void GeneralColoringManager::ShowTutorialOnZoomed(bool zoomed) {
    auto* gm = GameManager::Instance.get();
    if (!zoomed || !gm || gm->config.WasTutorialComplete()) return;
    if (auto* t = tutorial.get()) t->Show();
}

// Fills callbacks that live outside this object: static ones of the dialogs and the back key
// controller, and those of the texture manager and the palette. They can outlast the scene, hence
// the Ref in each capture.
void GeneralColoringManager::SetHooks() {
    engine::Ref<GeneralColoringManager> self(this);
    dialogs::DialogHooks::stopColoring = [self] {
        if (auto* m = self.get()) m->StopColoring();
    };
    dialogs::DialogHooks::continueColoring = [self] {
        if (auto* m = self.get()) m->ContinueColoring();
    };
    // Returns false when the controller or its back button is gone, so the caller can tell that
    // nothing was run.
    dialogs::ExitDialog::runSceneBackButton = [self] {
        auto* m = self.get();
        auto* b = m ? m->backButton.get() : nullptr;
        if (!b) return false;
        b->OnBackButtonClick();
        return true;
    };
    // The finish screen's replay swallows the back key.
    common::NativeBackController::isFinishReplayRunning = [self] {
        auto* m = self.get();
        return m && m->isReproduceColoring;
    };
    if (auto* t = PaintTexturesManager::Instance()) {
        t->onPreservationTexturesLoaded = [self] {
            if (auto* m = self.get()) m->wasPreserveTexturesLoaded = true;
        };
        t->onNotPreservationTexturesDeleted = [self] {
            if (auto* m = self.get()) m->wasNonPreserveTexturesDeleted = true;
        };
        // Looks the list up when asked, not when the hook is set, because the free mode's Data may
        // not exist yet at that point. Without Data the answer is an empty list.
        t->preservationTextures = [self] {
            auto* m = self.get();
            auto* f = m ? m->coloringFreeMode.get() : nullptr;
            return f && f->Data ? f->Data->PreservationData->textures : std::vector<std::string>();
        };
    }
    if (auto* p = palette.get())
        p->setEnabledPainting = [self](bool on) {
            if (auto* m = self.get()) m->SetPaintingEnabled(on);
        };
}

void GeneralColoringManager::ClearHooks() {
    dialogs::DialogHooks::stopColoring = nullptr;
    dialogs::DialogHooks::continueColoring = nullptr;
    dialogs::ExitDialog::runSceneBackButton = nullptr;
    common::NativeBackController::isFinishReplayRunning = nullptr;
}

bool GeneralColoringManager::PaletteReady() const {
    const auto* p = palette.get();
    return !p || p->palettesInitialized();
}

// Chooses the picture, starts the loading and hides the overlay once everything is ready. Pointers
// to the game manager are fetched again after a wait, as objects may have gone while the routine
// was suspended.
engine::Routine GeneralColoringManager::FirstFrame() {
    auto* gm = GameManager::Instance.get();
    if (gm) gm->config.currentSceneId = 1;
    if (!GameSessionData::Item) {
        // Opened directly: the test picture, once the catalogue is read (it may wait for a download).
        GameSessionData::CollectionId = testCollectionId;
        GameSessionData::CollectionName = "Test";
        // The deadline uses unscaled time, so a changed or zero time scale cannot stretch the
        // wait. If the catalogue is not read by then, the code goes on and builds an item of its
        // own.
        const double until = engine::Time::UnscaledNow() + kCatalogueWaitSeconds;
        if (gm && !GameSessionData::wasDataDeserialised)
            co_await engine::Wait::Until([&until] {
                return GameSessionData::wasDataDeserialised || engine::Time::UnscaledNow() >= until;
            });
        gm = GameManager::Instance.get();
        auto items = gm ? gm->itemsData : nullptr;
        GameSessionData::Item = items ? items->FindItem(testCollectionId, testAssetName) : nullptr;
        // A picture that is in the content but not in the catalogue is still coloured and saved.
        if (!GameSessionData::Item) {
            auto item = std::make_shared<model::Item>(testAssetName);
            item->categoryId = testCollectionId;
            GameSessionData::Item = item;
        }
    }
    // Runs alongside this routine instead of being awaited: the wait below watches the flags the
    // load raises, together with those of the textures and the palette.
    StartRoutine(StartColoring());
    if (gm)
        if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(false);
    co_await engine::Wait::Until([this] {
        // A refused or failed start leaves nothing to wait for.
        return initFailed_ || (wasPictureLoaded && wasPreserveTexturesLoaded && PaletteReady());
    });
    if (initFailed_) co_return;
    // Set before the isLeaving check, so isStarted() also becomes true when the player is already
    // on the way out and the overlay is left alone.
    started_ = true;
    // Leaving before the scene was ready: the overlay is fading in for the menu, and hiding it now
    // would kill that fade and the menu load with it.
    if (isLeaving) co_return;
    Log::Info(std::string(TAG) + "Coloring scene ready.");
    if (auto* g = GameManager::Instance.get())
        if (auto* ui = g->uiManager.get()) ui->HideTransitionImage({});
}

// Loads the picture and runs Init after it. The load is a routine of its own, so this one waits on
// wasPictureLoaded and initFailed_, one of which LoadPicture_Co sets on each of its exits.
engine::Routine GeneralColoringManager::StartColoring() {
    Log::Info("General Start Coloring");
    auto* gm = GameManager::Instance.get();
    const std::string name = GameSessionData::Item ? GameSessionData::Item->itemName : testAssetName;
    if (gm && GameSessionData::Item)
        if (auto* a = gm->analytics.get()) a->LogOnPicOpen(GameSessionData::Item->categoryId, name);
    engine::Ref<GeneralColoringManager> self(this);
    StartRoutine(LoadPicture_Co(nullptr, nullptr, [self] {
        if (auto* m = self.get()) m->BackToMenuIfInitError();
    }));
    co_await engine::Wait::Until([this] { return wasPictureLoaded || initFailed_; });
    if (initFailed_) co_return;
    // Recorded after the load has succeeded, so a picture that failed to open does not count as
    // the first one opened.
    if (auto* g = GameManager::Instance.get())
        if (!g->config.IsFirstPictureOpened()) g->config.SetFirstPictureOpened();
    Init();
}

// Polls the content pack once per frame, then parses its text as SVG. Each of the three callbacks
// may be empty. On success the picture is shared with the renderer and the pack handle is kept
// until OnDestroy.
engine::Routine GeneralColoringManager::LoadPicture_Co(std::function<void(float)> onUpdate,
                                                       std::function<void()> onSuccess,
                                                       std::function<void()> onFailed) {
    const std::string name = GameSessionData::Item ? GameSessionData::Item->itemName : testAssetName;
    // The key joins the collection id and the picture name: collection 1 with "1_color" gives
    // "1/1_color.asset".
    const std::string key = std::to_string(GameSessionData::CollectionId) + "/" + name + ".asset";
    engine::ContentPackHandle op = engine::ContentPacks::Load(key);
    while (op && !op->IsDone()) {
        // Progress is reported on a scale of 100, so a PercentComplete of 0.25 arrives as 25.
        if (onUpdate) onUpdate(op->PercentComplete() * 100.0f);
        co_await engine::Wait::Frame();
    }
    auto picture = std::make_shared<engine::VectorPicture>();
    bool ok = op && op->Succeeded();
    if (ok) {
        engine::SvgImporter importer(engine::SvgImportOptions::FromConfig());
        ok = importer.Import(op->Text(), *picture);
    }
    if (!ok) {
        Log::Error("SVG picture load error.");
        // svgAssetHandle_ is not set yet at this point, so OnDestroy would not release this
        // operation; it has to happen here.
        if (op) engine::ContentPacks::Release(op);
        // Set before onFailed runs; it is what releases the waits in StartColoring and FirstFrame.
        initFailed_ = true;
        if (onFailed) onFailed();
        co_return;
    }
    svgAssetHandle_ = op;
    picture_ = picture;
    if (auto* r = svgRenderer_.get()) r->SetPicture(picture);
    if (auto* c = colorsModifier_.get()) c->SetEnabled(true);
    // Raised only after picture_ is stored, because StartColoring reacts to it by calling Init,
    // which dereferences picture_ without a check.
    wasPictureLoaded = true;
    if (onSuccess) onSuccess();
    Log::Info("SVG picture loaded successfully.");
}

// Sets up the scene's managers in order, once picture_ is loaded. An exception from any step is
// logged and sends the player back to the menu instead of leaving a half-built scene running.
void GeneralColoringManager::Init() {
    try {
        const engine::VectorPicture& asset = *picture_;
        imageSize = {asset.canvas.width, asset.canvas.height};
        if (auto* c = colorsModifier_.get()) c->InitColors();
        if (auto* s = surroundManager.get()) s->Init(imageSize.x, imageSize.y, GameSessionData::Item);
        // A tween still running on the camera would go on changing it after the setup below.
        if (auto* cam = mainCamera.get()) engine::Tweens::Kill(cam);
        if (auto* tc = touchCamera.get()) {
            tc->KillTweens();
            // The camera gets a predicate that tells it whether the pipette is active. It answers
            // false when the free mode or its pipette manager is missing.
            engine::Ref<ColoringFreeModeManager> mode = coloringFreeMode;
            tc->Init(uiBounds.get(), imageSize.x, imageSize.y, [mode] {
                auto* f = mode.get();
                return f && f->pipetteManager && f->pipetteManager->IsPipetteActive();
            });
        } else if (auto* cam = mainCamera.get()) {
            // No touch camera: show the whole picture.
            float aspect = cam->aspect() > 0 ? cam->aspect() : 1.0f;
            // The orthographic size is half the visible height, so the larger of the two needs
            // wins. A 2000 by 1000 picture at aspect 0.5 needs 500 for its height and 2000 for its
            // width, and gets 2000.
            cam->SetOrthographicSize(std::max(imageSize.y * 0.5f, imageSize.x * 0.5f / aspect));
        }
        if (auto* p = previewManager.get()) p->InitCamera(imageSize.x, imageSize.y, 0);
        if (auto* f = finishScreenManager.get()) {
            f->Init(this);
            f->InitCamera(imageSize.x, imageSize.y, 0);
        }
        if (auto* f = coloringFreeMode.get()) f->Init();
        // Last step on purpose: if anything above throws, it stays false, which keeps taps ignored
        // and stops OnApplicationPause from saving.
        initDone_ = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Eror Init start coloring. Message: ") + e.what());
        BackToMenuIfInitError();
    } catch (...) {
        Log::Error("Eror Init start coloring. Message: unknown exception");
        BackToMenuIfInitError();
    }
}

int GeneralColoringManager::GetColoringProgress() const {
    const auto* m = currentManager_.get();
    return m ? m->GetCurrentProgress() : 0;
}

void GeneralColoringManager::SaveCurrentData() {
    if (auto* m = currentManager_.get()) m->SaveCurrentProgress();
}

void GeneralColoringManager::SetCurrentManager(ColoringManager* manager) {
    currentManager_ = manager;
}

void GeneralColoringManager::OnTap(engine::Vec2 worldPos, float offset) {
    // Taps are dropped until Init has finished and while a replay is running, so they cannot reach
    // the manager in either state.
    if (!initDone_ || isReproduceColoring) return;
    const auto* p = palette.get();
    // Without a palette the tap fills, so the scene can be tried on its own.
    if (p && !IsTapTool(p->CurrentTool())) return;
    if (auto* m = currentManager_.get()) m->OnTap(worldPos, offset);
}

void GeneralColoringManager::OnScreenTap(engine::Vec2 screenPoint) {
    auto* cam = mainCamera.get();
    if (!cam) return;
    engine::Vec3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    OnTap(w.xy(), tapPickOffset);
}

// Remembers the state even when no painting engine listens, so isPaintingEnabled() stays correct.
void GeneralColoringManager::SetPaintingEnabled(bool enabled) {
    paintingEnabled_ = enabled;
    if (setEnabledPainting) setEnabledPainting(enabled);
}

void GeneralColoringManager::StopColoring() {
    SetPaintingEnabled(false);
}

// Does not simply undo StopColoring: brush input comes back only if the palette's current tool
// paints. With a tap tool selected, or with no palette, it stays off.
void GeneralColoringManager::ContinueColoring() {
    const auto* p = palette.get();
    SetPaintingEnabled(p && IsPaintingTool(p->CurrentTool()));
}

void GeneralColoringManager::PlayClick() {
    if (auto* gm = GameManager::Instance.get())
        if (auto* s = gm->soundVibroManager.get()) s->PlayClick();
}

// Shuts down brush input, the zoom button, the palette and the touch camera, then starts the
// finish canvas, the replay and the camera move.
void GeneralColoringManager::FinishLevel() {
    StopColoring();
    if (auto* ui = uiManager.get()) ui->SetZoomButtonActive(false);
    if (auto* p = palette.get()) p->HideUi();
    auto* finish = finishScreenManager.get();
    if (finish) StartRoutine(finish->ShowFinishCanvas());
    // The finish screen owns the touches now.
    if (auto* cam = touchCamera.get()) {
        // Its tweens must end before FrameFinishImage starts new ones on the main camera, or both
        // would move the same view.
        cam->KillTweens();
        cam->SetEnabled(false);
    }
    engine::Ref<FinishScreenManager> finishRef(finish);
    StartRoutine(AutoReproduce([finishRef] {
        Log::Info(std::string(TAG) + "Finish replay ended.");
        if (auto* f = finishRef.get()) f->MoveMiddlePanel();
    }));
    FrameFinishImage();
    if (auto* gm = GameManager::Instance.get())
        if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(true);
}

// Fits a square of side m into the view, widens it by the canvas ratio and shifts the camera in
// proportion to the size. With m 1000, aspect 0.5, ratio 1.2 and k 0.1 the width needs 2000, so
// size is 2000 * 0.5 * 1.2 = 1200 and y is 120. At aspect 2 the height decides and size is 600. An
// aspect of zero or less falls back to m.
GeneralColoringManager::Framing GeneralColoringManager::FinishFraming(float m, float aspect, float canvasOverImage,
                                                                       float k) {
    const float size = std::max(m, aspect > 0 ? m / aspect : m) * 0.5f * canvasOverImage;
    return {size, size * k};
}

void GeneralColoringManager::FrameFinishImage() {
    auto* camera = mainCamera.get();
    auto* finish = finishScreenManager.get();
    if (!camera || !finish) return;
    const float imageWidth = finish->imageTransform ? finish->imageTransform->size().x : 0;
    const engine::Vec2 canvas = finish->CanvasSize();
    // Without a measured picture or canvas width the ratio below would divide by zero or come out
    // as zero, so the camera stays where it is.
    if (imageWidth <= 0 || canvas.x <= 0) return;
    float k = 0;
    if (auto* ui = uiManager.get()) {
        const float scale = finish->CanvasScaleFactor();
        const engine::Rect safe = engine::Input::ToBottomLeft(engine::Screen::SafeArea());
        // Height of the strip above the safe area, in pixels from a bottom-left origin: a screen
        // 2400 high with a safe area at y 60 and 2240 high leaves 100. Half of it, divided by the
        // canvas scale, is taken off the panel position; at scale 2 that is 25 canvas units.
        const float topInset = float(engine::Screen::Height()) - (safe.height + safe.y);
        k = ui->GetImageOffset(finish->GetMiddlePanelLocalPosY() - 0.5f * topInset / scale);
    }
    const Framing f = FinishFraming(std::min(imageSize.x, imageSize.y), camera->aspect(), canvas.x / imageWidth, k);
    // The same time AutoReproduce waits, so the camera is due to arrive as the replay begins.
    const double seconds = showingFinalScreenTime;
    engine::Tweens::OrthoSize(camera, f.size, seconds).SetEase(engine::Ease::Linear);
    engine::Tweens::Move(camera->node(), {0, f.y, -10}, seconds).SetEase(engine::Ease::Linear);
}

// Plays the replay once after the finish screen has been shown for showingFinalScreenTime. The
// replay flag is raised before the wait, so taps and the back key are already blocked during it.
engine::Routine GeneralColoringManager::AutoReproduce(std::function<void()> onComplete) {
    isReproduceColoring = true;
    co_await engine::Wait::Seconds(showingFinalScreenTime);
    if (auto* f = finishScreenManager.get()) f->StopShining();
    auto* m = currentManager_.get();
    // With no manager there is nothing to replay, but onComplete still runs so that the finish
    // screen can move on.
    if (!m) {
        isReproduceColoring = false;
        if (onComplete) onComplete();
        co_return;
    }
    engine::Ref<GeneralColoringManager> self(this);
    // onComplete runs while isReproduceColoring is still true; the flag drops afterwards, and only
    // if the controller still exists.
    m->ReproduceColoring([self, onComplete] {
        if (onComplete) onComplete();
        if (auto* g = self.get()) g->isReproduceColoring = false;
    });
}

// The replay started by hand. The finish picture stops taking touches and the play button is
// hidden until done restores both; without a manager done is called directly, so they are not left
// off.
void GeneralColoringManager::ReproduceColoring() {
    PlayClick();
    auto* finish = finishScreenManager.get();
    if (finish) {
        finish->SetFrontTouchable(false);
        finish->StopShining();
        finish->SetVisiblePlayButton(false, 0);
    }
    isReproduceColoring = true;
    auto* m = currentManager_.get();
    engine::Ref<GeneralColoringManager> self(this);
    auto done = [self] {
        auto* g = self.get();
        if (!g) return;
        g->isReproduceColoring = false;
        if (auto* f = g->finishScreenManager.get()) {
            f->SetVisiblePlayButton(true, 0.75);
            f->SetFrontTouchable(true);
        }
    };
    if (m)
        m->ReproduceColoring(done);
    else
        done();
}

// Does nothing unless a replay is marked as running, so it can be called at any time.
void GeneralColoringManager::StopReproduceColoring() {
    if (!isReproduceColoring) return;
    isReproduceColoring = false;
    if (auto* m = currentManager_.get()) m->StopReproduceColoring();
    if (auto* f = finishScreenManager.get()) f->SetFrontTouchable(true);
}

void GeneralColoringManager::LoadMenu() {
    auto* gm = GameManager::Instance.get();
    std::string menu = gm ? gm->config.scenesConfig.menuScene : std::string("Menu");
    engine::App::Get().scenes().LoadSceneAsync(menu, engine::LoadSceneMode::Single);
}

// Marks the start as failed even when the scene is already leaving, since that flag ends the waits
// and blocks saving. The isLeaving check keeps a repeated call from loading the menu a second
// time.
void GeneralColoringManager::BackToMenuIfInitError() {
    initFailed_ = true;
    if (isLeaving) return;
    isLeaving = true;
    LoadMenu();
}

void GeneralColoringManager::OnApplicationPause(bool paused) {
    // A start that failed must not overwrite the saved progress with an empty one.
    if (paused && initDone_ && !initFailed_) SaveCurrentData();
}

// Takes the scene apart: hooks, surroundings, content pack, finish canvas, free mode and its
// meshes, then the renderer's picture. Each part is checked first because scene objects may
// already be gone and the start may have stopped half way.
void GeneralColoringManager::OnDestroy() {
    if (duplicate_) return;
    // A controller that took over already holds the hooks.
    if (Instance.get() == this || !Instance) ClearHooks();
    if (auto* s = surroundManager.get()) s->ClearSurrounds();
    // Empty if the load never succeeded; LoadPicture_Co releases a failed operation itself, so no
    // handle is released twice.
    if (svgAssetHandle_) engine::ContentPacks::Release(svgAssetHandle_);
    svgAssetHandle_.reset();
    if (auto* f = finishScreenManager.get()) f->HideFinishCanvas();
    if (auto* f = coloringFreeMode.get()) {
        f->ClearPreviousColoring();
        f->ClearMeshes();
    }
    if (auto* r = svgRenderer_.get()) r->SetPicture(nullptr);
    if (auto* c = colorsModifier_.get()) c->SetEnabled(false);
    // Cleared only if it still points here, so a controller that has taken over keeps its place.
    if (Instance.get() == this) Instance.reset();
}

}  // namespace game::coloring
