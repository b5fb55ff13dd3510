/*
 * Turns the bottom panel's height and the canvas height, both in canvas units, into the camera's
 * viewport, pixel boundaries and an image offset. BottomHeight and CanvasHeight read the
 * components on each call, and the other results derive from those two, except the top boundary,
 * which comes from the safe area. CameraBounds passes three of these queries on to whoever holds
 * the object from Bounds().
 */
#include "game/coloring/GeneralUiManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/DeviceCanvasScaler.h"
#include "game/coloring/FreeModeUiManager.h"

namespace game::coloring {

namespace {

// Once the manager is gone the answers turn neutral: no boundaries and a full viewport.
class CameraBounds : public ICameraUiBounds {
public:
    explicit CameraBounds(engine::Ref<GeneralUiManager> owner) : owner_(owner) {}
    float GetTopBoundaryPx() const override { return owner_ ? owner_->GetTopBoundaryPx() : 0.0f; }
    float GetBottomBoundaryPx() const override { return owner_ ? owner_->GetBottomBoundaryPx() : 0.0f; }
    engine::Rect GetViewportRect() const override {
        return owner_ ? owner_->GetViewportRect() : engine::Rect{0, 0, 1, 1};
    }

private:
    engine::Ref<GeneralUiManager> owner_;
};

}  // namespace

std::shared_ptr<const ICameraUiBounds> GeneralUiManager::Bounds() {
    // Built on first use and then shared. It refers back through a Ref because a holder may keep
    // it longer than the manager lives.
    if (!bounds_) bounds_ = std::make_shared<CameraBounds>(engine::Ref<GeneralUiManager>(this));
    return bounds_;
}

void GeneralUiManager::ShowUi() {
    if (auto* f = freeModeUi.get()) f->ShowUi();
}

void GeneralUiManager::HideUi() {
    if (auto* f = freeModeUi.get()) f->HideUi();
}

float GeneralUiManager::BottomHeight() const {
    auto* p = bottomPanel.get();
    return p ? std::max(0.0f, p->sizeDelta().y) : 0.0f;
}

float GeneralUiManager::CanvasHeight() const {
    if (auto* s = canvasScaler.get()) return s->CanvasSize().y;
    // Without a scaler one canvas unit counts as one pixel, and the floor of 1 keeps the divisions
    // by this height valid.
    return float(std::max(1, engine::Screen::Height()));
}

engine::Rect GeneralUiManager::GetViewportRect() const {
    // Height 1: the camera clips the rectangle to the screen.
    return {0, std::clamp(BottomHeight() / CanvasHeight(), 0.0f, 1.0f), 1, 1};
}

// Example: a panel of 200 on a canvas of 1000 leaves a rest of 0.8, so an image at local y 0 gives
// 100 / 500 / 0.8 = 0.25. A panel that fills the canvas leaves no rest, and 0 is returned instead
// of dividing by it.
float GeneralUiManager::GetImageOffset(float imageLocalPosY) const {
    const float rest = 1.0f - GetViewportRect().yMin();
    if (rest <= 0) return 0;
    return -(imageLocalPosY - BottomHeight() * 0.5f) / (CanvasHeight() * 0.5f) / rest;
}

float GeneralUiManager::GetBottomBoundaryPx() const {
    return BottomHeight() * float(engine::Screen::Height()) / CanvasHeight();
}

float GeneralUiManager::GetBottomBoundaryRelative() const {
    return BottomHeight() / CanvasHeight();
}

float GeneralUiManager::GetTopBoundaryPx() const {
    // Measured from the bottom: the screen above the safe area's top edge.
    engine::Rect safe = engine::Input::ToBottomLeft(engine::Screen::SafeArea());
    // Example: a screen 2000 high with a safe area from y 100 and height 1800 leaves 100 at the
    // top.
    return std::max(0.0f, float(engine::Screen::Height()) - (safe.height + safe.y));
}

void GeneralUiManager::SetZoomButtonActive(bool activeState) {
    if (auto* b = zoomOutButton.get()) b->node()->SetActive(activeState);
}

// Each call adds one more handler, and without a button the action is dropped.
void GeneralUiManager::SubscribeZoomOutButton(std::function<void()> action) {
    if (auto* b = zoomOutButton.get())
        b->onClick.Add([action] {
            if (action) action();
        });
}

}  // namespace game::coloring
