/*
 * Shifts a RectTransform's bottom edge by the configured offset at start and on each later change,
 * until OnDestroy removes the handler.
 */
#include "game/menu/BannerOffsetFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"

namespace game::menu {

void BannerOffsetFitter::Start() {
    auto* gm = core::GameManager::Instance.get();
    if (!gm) return;
    Fit(gm->config.CurrentOffset());
    engine::Ref<BannerOffsetFitter> self(this);
    handler_ = gm->config.onOffsetChange.Add([self](float o) {
        if (auto* f = self.get()) f->Fit(o);
    });
    hooked_ = true;
}

void BannerOffsetFitter::OnDestroy() {
    if (auto* gm = core::GameManager::Instance.get(); gm && hooked_)
        gm->config.onOffsetChange.Remove(handler_);
}

void BannerOffsetFitter::Fit(float offsetPx) {
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    // The starting edge is kept once, so repeated fits don't add up: with bottom 20 and scale 2,
    // 100 pixels always give 70.
    if (!kept_) {
        bottom_ = rt->offsetMin().y;
        kept_ = true;
    }
    const float scale = canvasScale ? canvasScale() : 1.0f;
    rt->SetOffsetMin({rt->offsetMin().x, bottom_ + offsetPx / (scale > 0 ? scale : 1.0f)});
}

}  // namespace game::menu
