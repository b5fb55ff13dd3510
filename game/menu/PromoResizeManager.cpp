/*
 * Fits the promo panel to the device: a size on tablets, a downward shift on phones with a top
 * inset. The shift is tried at Start and again at each safe-area event while enabled, until moved_
 * records that it was done.
 */
#include "game/menu/PromoResizeManager.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/menu/SafeAreaDetection.h"
#include "game/utils/DeviceUtils.h"

namespace game::menu {

void PromoResizeManager::Start() {
    auto* gm = core::GameManager::Instance.get();
    if (gm && gm->config.isTablet && utils::DeviceUtils::IsTablet())
        if (auto* p = promoPanel.get()) p->SetSizeDelta(promoPanelSizeDelta);
    MoveIfNeeded();
}

void PromoResizeManager::OnEnable() {
    handler_ = SafeAreaDetection::OnSafeAreaChanged.Add([this] { MoveIfNeeded(); });
}

void PromoResizeManager::OnDisable() {
    SafeAreaDetection::OnSafeAreaChanged.Remove(handler_);
}

void PromoResizeManager::MoveIfNeeded() {
    if (moved_ || utils::DeviceUtils::IsTablet()) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Top inset in canvas units: height 2400, safe area from y 0 with height 2300 and scale 2 give
    // (2400 - 2300) / 2 = 50.
    const float notch =
        (float(engine::Screen::Height()) - (safe.height + safe.y)) / (scale > 0 ? scale : 1.0f);
    // moved_ stays false here, so a later safe-area change can still move the panel.
    if (notch <= 1) return;
    moved_ = true;
    if (auto* rt = GetComponent<engine::ui::RectTransform>())
        rt->SetAnchoredY(rt->anchoredPosition().y - notch);
}

}  // namespace game::menu
