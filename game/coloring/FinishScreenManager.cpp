/*
 * Stages the show after a finished picture and takes it down when the player goes back to
 * colouring. Init stores the scene controller and lays the panels out. ShowFinishCanvas then runs
 * as a routine: it clears the last show, starts the recording, waits out the replay, and brings in
 * the front layer, next pictures, shine and bottom panel. The bottom panel's arrival ends the
 * recording and fires the finish hooks. shown_ ties this together: HideFinishCanvas clears it, and
 * the routine and the arrival callback test it after their waits. Tween and event callbacks hold a
 * Ref and check it, since they can outlive the screen.
 */
#include "game/coloring/FinishScreenManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/coloring/FinishScreenBottomPanel.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/NextPicturesPanel.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/Recorder.h"
#include "game/coloring/ShareBubble.h"
#include "game/common/NativeBackController.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/TikTokDialog.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/CommonUtils.h"
#include "game/utils/DeviceUtils.h"
#include "game/utils/Pathes.h"
#include "game/utils/ShareUtils.h"

namespace game::coloring {

using common::NativeBackController;
using common::UIObjectType;
using engine::Log;
using engine::Tweens;
using engine::ui::CanvasGroup;

namespace {

// Kills a running fade first, because it would go on writing its own alpha over the value set
// here.
void SetGroup(CanvasGroup* g, float alpha, bool blocks) {
    if (!g) return;
    Tweens::Kill(g);
    g->SetAlpha(alpha);
    g->blocksRaycasts = blocks;
}

}  // namespace

// Keeps the shine's resting position and colour before any sweep changes them; DoShine starts
// every sweep from these two values.
void FinishScreenManager::Awake() {
    if (auto* s = shine.get()) {
        if (auto* rt = s->node()->GetComponent<engine::ui::RectTransform>()) initShinePosition_ = rt->anchoredPosition();
        initShineColor_ = s->color();
    }
    NativeBackController::RegisterWindow<FinishScreenManager>(
        UIObjectType::Finish, [](FinishScreenManager& f) { f.OnBackToColoringButtonClick(); });
    // The hook holds no pointer to this screen. It searches for screens on each call and counts a
    // replay only on one that is active in the hierarchy.
    NativeBackController::isFinishReplayRunning = [] {
        for (auto* f : engine::FindObjectsOfType<FinishScreenManager>())
            if (f->node()->activeInHierarchy() && f->isReproducing()) return true;
        return false;
    };
}

// Each save event is stored with its handler id, so that OnDisable can take off exactly the
// handlers added here.
void FinishScreenManager::OnEnable() {
    auto on = [this](engine::Event<>* e, bool ok) {
        engine::Ref<FinishScreenManager> self(this);
        subscriptions_.push_back({e, e->Add([self, ok] {
                                      if (auto* f = self.get()) f->OnSaveResult(ok);
                                  })});
    };
    if (auto* p = previewManager.get()) {
        on(&p->OnImageSavedSuccess, true);
        on(&p->OnImageSavedFailed, false);
    }
    if (auto* r = recorder.get()) {
        on(&r->OnVideoSavedSuccess, true);
        on(&r->OnVideoSavedFailed, false);
    }
    // The flag prevents a second handler. Without a game manager it stays false, and the next
    // enable tries again.
    if (auto* gm = core::GameManager::Instance.get(); gm && !offsetSubscribed_) {
        engine::Ref<FinishScreenManager> self(this);
        offsetHandler_ = gm->config.onOffsetChange.Add([self](float offset) {
            if (auto* f = self.get()) f->OnOffsetChange(offset);
        });
        offsetSubscribed_ = true;
        // The banner may have come while the screen was away.
        OnOffsetChange(gm->config.currentOffset);
    }
}

// The stored event pointers lead into the preview manager and the recorder. Each address is first
// matched against the events of an owner that still exists, and only then used for Remove; entries
// of an owner that is gone are simply dropped with the list.
void FinishScreenManager::OnDisable() {
    StopShining();
    // The events' owners are scene objects that may already be gone.
    if (previewManager || recorder)
        for (auto& [e, id] : subscriptions_)
            if ((previewManager && (e == &previewManager->OnImageSavedSuccess || e == &previewManager->OnImageSavedFailed)) ||
                (recorder && (e == &recorder->OnVideoSavedSuccess || e == &recorder->OnVideoSavedFailed)))
                e->Remove(id);
    subscriptions_.clear();
    if (offsetSubscribed_)
        if (auto* gm = core::GameManager::Instance.get()) gm->config.onOffsetChange.Remove(offsetHandler_);
    offsetSubscribed_ = false;
}

// The share video lives no longer than this screen: its file is deleted here. The back-button
// closer and the replay hook are static, so they are cleared too.
void FinishScreenManager::OnDestroy() {
    onFinishScreenShowed.RemoveAll();
    NativeBackController::UnregisterCloser(UIObjectType::Finish);
    NativeBackController::isFinishReplayRunning = nullptr;
    const std::string video = utils::Pathes::GetPathToShareVideo();
    if (engine::Files::Exists(video)) engine::Files::Delete(video);
}

bool FinishScreenManager::isReproducing() const {
    const auto* m = manager_.get();
    return m && m->isReproduceColoring;
}

// isTablet has to be known before the two layout calls, as the picture size and the bottom panel's
// stop both depend on it.
void FinishScreenManager::Init(GeneralColoringManager* manager) {
    finishCounter = engine::Preferences::GetInt(utils::CommonStrings::FINISH_COUNTER_KEY, 0);
    manager_ = manager;
    auto* gm = core::GameManager::Instance.get();
    isTablet = gm ? gm->config.IsTablet() : utils::DeviceUtils::IsTablet();
    InitTabletSizeIfNeeded();
    SetBottomButtonsSizes();
}

// The drop is taken from the current position, so each call lowers the middle panel by another 93
// units. Run it once per instance.
void FinishScreenManager::InitTabletSizeIfNeeded() {
    if (!isTablet) return;
    if (auto* m = middlePanel.get()) {
        m->SetSizeWithCurrentAnchors(1, kTabletMiddlePanelHeight);
        m->SetAnchoredY(m->anchoredPosition().y - kTabletMiddlePanelDrop);
    }
    if (auto* p = imageTransform.get()) p->SetSize({kTabletPictureSide, kTabletPictureSide});
}

// Refreshes the canvas before reading its size, so that the layout uses up-to-date units.
engine::Vec2 FinishScreenManager::CanvasSize() const {
    if (auto* c = finishCanvas.get())
        if (auto* rt = c->rectTransform()) {
            c->Refresh();
            return rt->size();
        }
    return {};
}

// The result is above zero in every case, so a caller can divide by it.
float FinishScreenManager::CanvasScaleFactor() const {
    const auto* c = finishCanvas.get();
    const float s = c ? c->scaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

// Turns screen pixels into canvas units: a 150 px banner on a 2400 px high screen with a 3200 unit
// high canvas gives 150 * 3200 / 2400 = 200. A zero or negative offset, or a screen without
// height, gives 0.
void FinishScreenManager::SetBannerOffset(float offsetPx) {
    const float screenHeight = float(engine::Screen::Height());
    bannerOffset_ = offsetPx > 0 && screenHeight > 0 ? offsetPx * CanvasSize().y / screenHeight : 0;
}

void FinishScreenManager::SetBottomButtonsSizes() {
    if (auto* b = bottomPanel.get()) b->SetAnchoredPosition({0, kBottomPanelStartY});
    auto* gm = core::GameManager::Instance.get();
    const float offset = gm ? gm->config.currentOffset : 0;
    SetBannerOffset(offset);
    // The buttons panel gets the offset as it came from the config, not the converted
    // bannerOffset_.
    if (auto* p = freeModePanel.get()) p->SetBottomButtonsSizes(CanvasSize().y, offset);
}

void FinishScreenManager::OnOffsetChange(float offset) {
    SetBannerOffset(offset);
    if (auto* p = freeModePanel.get()) p->SetBottomButtonsSizes(CanvasSize().y, offset);
    // A panel that has arrived moves to its new stop at once; one on its way takes it on arrival.
    auto* b = bottomPanel.get();
    if (!b || !shown_) return;
    if (bottomArrived_) {
        // On a phone with a 200 unit banner the stop is -1740 + 200 = -1540; when the banner goes,
        // it falls back to -1740.
        b->SetAnchoredY(BottomStopY());
        if (auto* p = nextPicsPanel.get()) p->Rebase();
    }
}

// An orthographic size is half the visible height, so a 1000 x 1500 picture gives 500 and a view
// 1000 units high. isVertical_ must be set before SetOffset, which picks its axis by it. Equal
// sides count as not vertical.
void FinishScreenManager::InitCamera(float width, float height, float offset) {
    auto* cam = finishCamera.get();
    if (!cam) return;
    cam->SetOrthographicSize(std::min(width, height) * 0.5f);
    isVertical_ = width < height;
    SetOffset(offset);
}

// Shifts the camera along the picture's longer side: y for a vertical picture, x otherwise. The
// whole local position is rewritten, so the other axis returns to 0.
void FinishScreenManager::SetOffset(float offset) {
    if (auto* cam = finishCamera.get())
        cam->node()->SetLocalPosition({isVertical_ ? 0 : offset, isVertical_ ? offset : 0, -20});
}

float FinishScreenManager::GetMiddlePanelLocalPosY() const {
    const auto* m = middlePanel.get();
    return m ? m->node()->localPosition().y : 0;
}

// Puts each layer in its state before the show. The back layer blocks touches even while
// transparent; the front and middle layers let them through until ShowFinishCanvas brings them in.
// Clearing opening_ makes the next pictures tappable again.
void FinishScreenManager::RemovePrevData() {
    shineSequence_ = {};
    SetGroup(backCanvasGroup.get(), 0, true);
    SetGroup(frontCanvasGroup.get(), 0, false);
    SetGroup(middlePanelCanvasGroup.get(), 0, false);
    if (auto* r = rawImage.get()) r->SetColor({1, 1, 1, 0});
    if (auto* p = freeModePanel.get()) p->RemovePrevPics();
    nextCount_ = 0;
    opening_ = false;
    bottomArrived_ = false;
    if (auto* b = bottomPanel.get()) {
        Tweens::Kill(b);
        // Parks the panel one own height under its stop: a 600 unit high panel with no banner
        // starts at -1740 - 600 = -2340 and slides up from there.
        b->SetAnchoredPosition({0, BottomStopY() - b->rect().height});
    }
    SetVisiblePlayButton(false, 0);
}

// The player can leave during the waits, so shown_ is tested again after the timed wait and after
// the replay. A new step that changes the screen after a wait needs the same test.
engine::Routine FinishScreenManager::ShowFinishCanvas() {
    core::GameSessionData::imgWasPublished = false;
    // A counter at its top stays there instead of wrapping to a negative count.
    if (finishCounter < std::numeric_limits<int>::max()) ++finishCounter;
    engine::Preferences::SetInt(utils::CommonStrings::FINISH_COUNTER_KEY, finishCounter);
    RemovePrevData();
    shown_ = true;
    if (auto* c = coloringControls.get()) c->SetActive(false);
    if (auto* cam = finishCamera.get()) {
        cam->SetTargetTexture(finishRT);
        cam->SetEnabled(true);
    }
    if (auto* p = previewManager.get()) p->MakeSharedImage();
    co_await engine::Wait::EndOfFrame();

    // The recording runs across the replay and the panels' entrance, until the bottom panel
    // arrives or HideFinishCanvas stops it.
    if (auto* r = recorder.get()) r->StartRecording();
    auto* m = manager_.get();
    auto* mode = m ? m->coloringFreeMode.get() : nullptr;
    // Without a manager or a free mode there is nothing to replay, so the button stays hidden.
    if (auto* pb = playButton.get()) pb->node()->SetActive(mode && mode->CanShowReproduction());
    co_await engine::Wait::Seconds(m ? m->showingFinalScreenTime : 1.0);

    // Without this test a screen closed during the wait would be switched on again below.
    if (!shown_) co_return;
    if (auto* r = rawImage.get()) r->SetColor({1, 1, 1, 1});
    node()->SetActive(true);
    if (auto* g = backCanvasGroup.get()) Tweens::Fade(g, 1, kGroupsInSeconds);
    if (auto* g = middlePanelCanvasGroup.get()) {
        Tweens::Fade(g, 1, kGroupsInSeconds);
        g->blocksRaycasts = true;
    }
    // Holds the front layer back until the replay flag drops. With no manager the flag reads false
    // and the routine goes straight on.
    co_await engine::Wait::While([this] { return isReproducing(); });
    if (!shown_) co_return;

    engine::Ref<FinishScreenManager> self(this);
    // Touches are let in only when the fade is complete, so half-visible buttons cannot be
    // pressed.
    if (auto* g = frontCanvasGroup.get())
        Tweens::Fade(g, 1, kFrontInSeconds).OnComplete([self] {
            if (auto* f = self.get()) f->SetFrontTouchable(true);
        });
    // Without an item maker this whole block is skipped, and the panel of next pictures is neither
    // switched on nor off.
    if (finishScreenItemTemplate) {
        std::vector<model::ItemToSave> next;
        const std::string name = core::GameSessionData::Item ? core::GameSessionData::Item->itemName : "";
        if (auto* gm = core::GameManager::Instance.get())
            next = gm->GetNextItems(core::GameSessionData::CollectionId, name);
        if (auto* p = freeModePanel.get()) {
            p->node()->SetActive(true);
            if (!next.empty()) {
                // A show after one with nothing to offer has the area back.
                p->EnableNextPics();
                SetNextPics(next);
            } else {
                p->DisableNextPics();
            }
        }
    }
    DoShine();
    if (auto* cam = confettiCamera.get(); cam && !confetti.empty()) cam->SetEnabled(true);
    for (auto& c : confetti)
        if (auto* ps = c.get()) ps->Play();
    if (auto* gm = core::GameManager::Instance.get()) gm->TryShowInAppReview();
    // The target is read once, when the tween starts, and OutBack runs a little past it before
    // settling. A banner change on the way is picked up by the callback, which sets the stop
    // again.
    if (auto* b = bottomPanel.get())
        bottomTween_ = Tweens::AnchorPosY(b, BottomStopY(), kBottomInSeconds)
                           .SetEase(engine::Ease::OutBack, 1)
                           .OnComplete([self] {
                               auto* f = self.get();
                               if (!f) return;
                               // From here on OnOffsetChange moves the panel itself.
                               f->bottomArrived_ = true;
                               if (auto* bp = f->bottomPanel.get()) bp->SetAnchoredY(f->BottomStopY());
                               if (auto* r = f->recorder.get()) r->StopRecording();
                               // Gone back to colouring meanwhile: nothing more to show.
                               if (!f->shown_) return;
                               // The hooks and the dialog come after the recording has ended, and
                               // only while the screen is still shown.
                               f->onFinishScreenShowed.Invoke();
                               if (f->onFinishShown) f->onFinishShown();
                               if (auto* t = f->tikTokDialog.get(); t && t->CanShowDialog()) t->ShowDialog();
                           });
}

// The maker gets a start action for each picture. The action keeps its own copies of the id and
// name, because it may run long after the list is gone. All items share opening_, so the first tap
// on one blocks the others too.
void FinishScreenManager::SetNextPics(const std::vector<model::ItemToSave>& keys) {
    auto* bottom = freeModePanel.get();
    auto* parent = bottom ? bottom->nextPicturesParent.get() : nullptr;
    if (!parent) return;
    engine::Ref<FinishScreenManager> self(this);
    for (const auto& key : keys) {
        const int id = key.collectionId;
        const std::string name = key.itemName;
        finishScreenItemTemplate(parent, key, [self, id, name] {
            auto* f = self.get();
            // A second tap while the first picture opens changes nothing.
            if (!f || f->opening_) return;
            f->opening_ = true;
            if (auto* m = f->manager_.get()) m->StopReproduceColoring();
            if (auto* p = f->nextPicsPanel.get()) p->HidePanelImmediately();
            Log::Info(std::string(TAG) + "Next picture " + std::to_string(id) + "/" + name);
            utils::CommonUtils::LoadColoringScene(id, name);
        });
        ++nextCount_;
    }
}

// The play button starts to fade in only after the panel has reached its end position. With no
// panel there is nothing to wait for, and the fade starts at once.
void FinishScreenManager::MoveMiddlePanel() {
    auto* m = middlePanel.get();
    engine::Ref<FinishScreenManager> self(this);
    if (!m) {
        SetVisiblePlayButton(true, 1);
        return;
    }
    Tweens::AnchorPosY(m, kMiddlePanelEndY, kMiddlePanelSeconds).OnComplete([self] {
        if (auto* f = self.get()) f->SetVisiblePlayButton(true, 1);
    });
}

// Touches switch at once, not at the end of the fade: a button fading out over a second already
// ignores taps, and one fading in already takes them. The old fade is killed so that two do not
// fight over the alpha.
void FinishScreenManager::SetVisiblePlayButton(bool state, double duration) {
    auto* pb = playButton.get();
    if (!pb) return;
    Tweens::Kill(pb);
    if (duration <= 0)
        pb->SetAlpha(state ? 1 : 0);
    else
        Tweens::Fade(pb, state ? 1 : 0, duration);
    pb->blocksRaycasts = state;
}

void FinishScreenManager::SetFrontTouchable(bool on) {
    if (auto* g = frontCanvasGroup.get()) g->blocksRaycasts = on;
}

bool FinishScreenManager::HideFinishCanvas() {
    // Read before anything is cleared. Either sign counts, because shown_ is already true during
    // the opening waits, before the routine has activated the node.
    const bool was = shown_ || node()->activeSelf();
    shown_ = false;
    node()->SetActive(false);
    if (auto* cam = finishCamera.get()) cam->SetEnabled(false);
    if (auto* cam = confettiCamera.get()) cam->SetEnabled(false);
    for (auto& c : confetti)
        if (auto* ps = c.get()) ps->Stop();
    if (auto* p = nextPicsPanel.get()) p->HidePanelImmediately();
    if (auto* b = bottomPanel.get()) Tweens::Kill(b);
    if (bottomTween_) bottomTween_ = {};
    if (auto* r = recorder.get()) r->StopRecording();
    if (auto* c = coloringControls.get()) c->SetActive(true);
    StopShining();
    return was;
}

// Plays one sweep and calls itself when it completes, so the shine repeats until StopShining. With
// the default times a round takes 1 + 0.7 + 2 = 3.7 seconds, and the move and the fade share the
// 0.7.
void FinishScreenManager::DoShine() {
    auto* s = shine.get();
    if (!s) return;
    auto* rt = s->node()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    Tweens::Kill(rt);
    Tweens::Kill(s);
    rt->SetAnchoredPosition(initShinePosition_);
    s->SetColor(initShineColor_);
    engine::Ref<FinishScreenManager> self(this);
    // The sequence is tagged with this component, which lets StopShining find it without the
    // handle.
    auto seq = Tweens::Sequence();
    seq.AppendInterval(shineDelay)
        .Append(Tweens::AnchorPos(rt, shineEnd, shineMove))
        .Join(Tweens::Fade(s, shineEndAlpha, shineMove))
        .AppendInterval(shinePause)
        .SetTarget(this)
        .OnComplete([self] {
            if (auto* f = self.get()) f->DoShine();
        });
    shineSequence_ = seq;
}

// Kills by handle and by target, since RemovePrevData can have dropped the handle. The fade-out
// must start last: the kill on the image would remove it as well.
void FinishScreenManager::StopShining() {
    if (shineSequence_) shineSequence_.Kill();
    shineSequence_ = {};
    Tweens::Kill(this);
    if (auto* s = shine.get()) {
        if (auto* rt = s->node()->GetComponent<engine::ui::RectTransform>()) Tweens::Kill(rt);
        Tweens::Kill(s);
        Tweens::Fade(s, 0, kShineStopSeconds);
    }
}

void FinishScreenManager::PlayClick() {
    if (auto* m = manager_.get()) m->PlayClick();
}

void FinishScreenManager::OnSaveResult(bool ok) {
    if (auto* n = finishImageNotification.get()) n->ShowSaveNotif(ok);
}

// A tap during a running replay is ignored, so the replay does not start over.
void FinishScreenManager::OnReplayClick() {
    if (auto* m = manager_.get(); m && !m->isReproduceColoring) m->ReproduceColoring();
}

void FinishScreenManager::OnComunitiButtonClick() {
    PlayClick();
    if (onCommunity) onCommunity();
}

void FinishScreenManager::OnRateAppClick() {
    PlayClick();
    if (onRateApp) onRateApp();
}

// The routine runs on the preview manager, not on this screen. Its outcome comes back through the
// saved and failed events to OnSaveResult.
void FinishScreenManager::OnSaveImageClick() {
    PlayClick();
    if (auto* p = previewManager.get()) p->StartRoutine(p->SaveImageToDevice());
}

void FinishScreenManager::OnSaveVideoClick() {
    PlayClick();
    if (auto* r = recorder.get()) r->StartRoutine(r->SaveVideoToDevice());
}

void FinishScreenManager::OnShareClick() {
    PlayClick();
    if (auto* b = shareBubble.get()) b->Show();
}

void FinishScreenManager::OnShareImageButtonClick() {
    PlayClick();
    utils::ShareUtils::Share(utils::Pathes::GetPathToShareImage(), "");
}

// Shares the same file that OnDestroy deletes, so the path is of use only while the screen exists.
void FinishScreenManager::OnShareVideoButtonClick() {
    PlayClick();
    utils::ShareUtils::Share(utils::Pathes::GetPathToShareVideo(), "");
}

void FinishScreenManager::OnShareToTikTokClick() {
    PlayClick();
    utils::ShareUtils::ShareToTikTok(utils::Pathes::GetPathToShareVideo());
}

// Serves both the button and the system back action. During a replay only the click is heard and
// the screen stays; otherwise the free mode's own handler leads back to the work, and the share
// bubble is closed.
void FinishScreenManager::OnBackToColoringButtonClick() {
    PlayClick();
    if (isReproducing()) return;
    auto* m = manager_.get();
    if (m) m->StopReproduceColoring();
    if (m)
        if (auto* f = m->coloringFreeMode.get()) f->OnBackToWorkButtonClick();
    if (auto* b = shareBubble.get()) b->Hide(true);
}

}  // namespace game::coloring
