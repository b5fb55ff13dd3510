/*
 * Turns presses of the rig's six buttons into steady camera movement. A press sets a flag and a
 * direction or sign, and a routine reads them at the end of each frame until the release clears
 * the flag. OnEnable subscribes to the buttons; OnDisable removes those handlers and stops both
 * routines.
 */
#include "game/prep/PreprocessingPreviewManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace game::prep {

void PreprocessingPreviewManager::SetOrthographicSize(float size) {
    if (auto* cam = previewCamera.get()) cam->SetOrthographicSize(std::max(size, minOrthographicSize));
}

// A held move or zoom is not stopped here; its loop carries on from the reset values.
void PreprocessingPreviewManager::ResetPreview() {
    node()->SetLocalPosition(resetPosition);
    SetOrthographicSize(resetOrthographicSize);
}

void PreprocessingPreviewManager::SavePreview() {
    if (makePreview) makePreview();
    if (saveNumbers) saveNumbers();
}

void PreprocessingPreviewManager::StartMove(engine::Vec2 direction) {
    direction_ = direction;
    moving_ = true;
    // A press while the loop is alive just swaps the direction it reads, for example {0, 1} for
    // {1, 0}. A second loop would double the step per frame.
    if (!moveRunning_) moveRoutine_ = StartRoutine(MoveLoop());
}

void PreprocessingPreviewManager::StartZoom(float sign) {
    zoomSign_ = sign;
    zooming_ = true;
    if (!zoomRunning_) zoomRoutine_ = StartRoutine(ZoomLoop());
}

engine::Routine PreprocessingPreviewManager::MoveLoop() {
    moveRunning_ = true;
    while (moving_) {
        co_await engine::Wait::EndOfFrame();
        // The button may come up during the wait; without this test the rig would take one more
        // step after the release.
        if (!moving_) break;
        const engine::Vec3 p = node()->localPosition();
        node()->SetLocalPosition({p.x + direction_.x * moveStep, p.y + direction_.y * moveStep, p.z});
    }
    moveRunning_ = false;
}

engine::Routine PreprocessingPreviewManager::ZoomLoop() {
    zoomRunning_ = true;
    while (zooming_) {
        co_await engine::Wait::EndOfFrame();
        if (!zooming_) break;
        // The current size is read afresh each frame: size 5 with sign -1 and step 0.01 gives
        // 4.99, and the setter holds the lower limit.
        if (auto* cam = previewCamera.get())
            SetOrthographicSize(cam->orthographicSize() + zoomSign_ * zoomStep);
    }
    zoomRunning_ = false;
}

void PreprocessingPreviewManager::Bind(const engine::Ref<PreprocessingPreviewButton>& button,
                                       void (PreprocessingPreviewManager::*down)(),
                                       void (PreprocessingPreviewManager::*up)()) {
    auto* b = button.get();
    if (!b) return;
    // The handlers capture a Ref and test it on every call instead of relying on a raw this.
    engine::Ref<PreprocessingPreviewManager> self(this);
    Binding binding;
    binding.button = button;
    binding.down = b->OnDown.Add([self, down] {
        if (auto* s = self.get()) (s->*down)();
    });
    binding.up = b->OnUp.Add([self, up] {
        if (auto* s = self.get()) (s->*up)();
    });
    bindings_.push_back(binding);
}

void PreprocessingPreviewManager::OnEnable() {
    using P = PreprocessingPreviewManager;
    Bind(upButton, &P::MoveCameraUp, &P::StopMoveCamera);
    Bind(downButton, &P::MoveCameraDown, &P::StopMoveCamera);
    Bind(rightButton, &P::MoveCameraRight, &P::StopMoveCamera);
    Bind(leftButton, &P::MoveCameraLeft, &P::StopMoveCamera);
    Bind(zoomInButton, &P::ZoomCamera, &P::StopZoomCamera);
    Bind(zoomOutButton, &P::ZoomOutCamera, &P::StopZoomCamera);
}

void PreprocessingPreviewManager::OnDisable() {
    for (auto& b : bindings_)
        if (auto* button = b.button.get()) {
            button->OnDown.Remove(b.down);
            button->OnUp.Remove(b.up);
        }
    bindings_.clear();
    StopRoutine(moveRoutine_);
    StopRoutine(zoomRoutine_);
    // A stopped routine does not reach its own last line, so the running flags are cleared here.
    // Left true, they would keep StartMove and StartZoom from starting a loop after the next
    // enable.
    moving_ = zooming_ = moveRunning_ = zoomRunning_ = false;
    PreviewManager::OnDisable();
}

}  // namespace game::prep
