/*
 * Shows the pinch tutorial and ends it. Show sets the shared tutorial flag, which the gesture
 * recogniser reads, and subscribes to the camera's pinches once the fade-in is over. Enough pinch
 * travel, the close button and the back key lead to TutorialComplete, which drops the
 * subscriptions, clears the flag, stores the completion and fades the overlay out.
 */
#include "game/coloring/Tutorial.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/common/NativeBackController.h"
#include "game/configs/GameConfig.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"

namespace game::coloring {

using core::GameManager;
using core::GameSessionData;

void Tutorial::RegisterBackKey() {
    common::NativeBackController::RegisterWindow<Tutorial>(common::UIObjectType::Tutorial,
                                                           [](Tutorial& t) { t.OnCloseButtonClick(); });
}

void Tutorial::Show() {
    if (isActive) return;
    isActive = true;
    auto* group = canvasGroup.get();
    if (group) {
        engine::Tweens::Kill(group);
        group->SetAlpha(0);
    }
    node()->SetActive(true);
    // Taken from the width at this moment, in pixels: a screen 1000 wide asks for 200.
    distanceThreshold = kDistanceShare * static_cast<float>(engine::Screen::Width());
    GameSessionData::isTutorialActive = true;
    engine::Ref<Tutorial> self(this);
    auto listen = [self] {
        if (auto* t = self.get(); t && t->isActive) t->Listen();
    };
    if (group)
        engine::Tweens::Fade(group, 1, kFadeSeconds).OnComplete(listen);
    else
        listen();
}

void Tutorial::Listen() {
    auto* cam = customTouchCamera.get();
    // A second subscription would overwrite the stored ids and leave the first handlers impossible
    // to remove.
    if (!cam || listening_) return;
    engine::Ref<Tutorial> self(this);
    pinchStart_ = cam->onPinchStart.Add([self](engine::Vec2 centre) {
        if (auto* t = self.get()) t->startPos = centre;
    });
    pinchUpdate_ = cam->onPinchUpdate.Add([self](engine::Vec2 centre) {
        auto* t = self.get();
        if (!t) return;
        const engine::Vec2 d = centre - t->startPos;
        // Only the travel of the centre counts, so fingers spreading evenly about a fixed point do
        // not complete it. Moves of 120 across and 160 down make 200.
        if (std::sqrt(d.x * d.x + d.y * d.y) >= t->distanceThreshold) t->TutorialComplete();
    });
    listening_ = true;
}

void Tutorial::StopListening() {
    if (!listening_) return;
    if (auto* cam = customTouchCamera.get()) {
        cam->onPinchStart.Remove(pinchStart_);
        cam->onPinchUpdate.Remove(pinchUpdate_);
    }
    listening_ = false;
}

void Tutorial::OnCloseButtonClick() {
    if (auto* gm = GameManager::Instance.get())
        if (auto* s = gm->soundVibroManager.get()) s->PlayClick();
    TutorialComplete();
}

void Tutorial::TutorialComplete() {
    if (!isActive) return;
    isActive = false;
    StopListening();
    GameSessionData::isTutorialActive = false;
    if (auto* gm = GameManager::Instance.get()) gm->config.SetTutorialComplete();
    engine::Ref<Tutorial> self(this);
    auto hide = [self] {
        // Show may have run again during the fade-out, and then the node has to stay active.
        if (auto* t = self.get(); t && !t->isActive) t->node()->SetActive(false);
    };
    if (auto* group = canvasGroup.get()) {
        engine::Tweens::Kill(group);
        engine::Tweens::Fade(group, 0, kFadeSeconds).OnComplete(hide);
    } else {
        hide();
    }
}

// Completion is not stored here, so leaving the scene early does not count as having done the
// tutorial.
void Tutorial::OnDestroy() {
    StopListening();
    // A scene that goes while the tutorial shows must not leave the camera refusing pinches.
    if (isActive) GameSessionData::isTutorialActive = false;
}

}  // namespace game::coloring
