/*
 * Fits the rate page to tablets when it starts and opens the rate dialog on a tap. A clone gets
 * its references remapped to its own elements, so the layout changes land on that page and not on
 * the template.
 */
#include "game/menu/PromoPageRate.h"

#include "engine/ui/RectTransform.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/DialogManager.h"
#include "game/menu/MenuClick.h"
#include "game/utils/DeviceUtils.h"

namespace game::menu {

void PromoPageRate::Start() {
    float width = 0, side = 0;
    if (utils::DeviceUtils::IsTabletSlim()) {
        width = 1050;
        side = 75;
    } else if (utils::DeviceUtils::IsTabletWide()) {
        width = 1200;
        side = 150;
    } else {
        // Other devices keep the template's layout.
        return;
    }
    // Only the width changes. On a slim tablet it becomes 1050, with the side elements at -75 and
    // 75.
    if (auto* t = rateText.get()) t->SetSizeDelta({width, t->sizeDelta().y});
    if (auto* l = leftElements.get()) l->SetAnchoredX(-side);
    if (auto* r = rightElements.get()) r->SetAnchoredX(side);
}

void PromoPageRate::OnRateClick() {
    PlayMenuClick();
    auto* gm = core::GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    // A missing manager or dialog leaves just the click sound.
    if (auto* d = ui ? ui->rateUsDialog.get() : nullptr) d->ShowDialog();
}

void PromoPageRate::OnCloned(const engine::CloneMap& map) {
    rateText = map.Remap(rateText);
    leftElements = map.Remap(leftElements);
    rightElements = map.Remap(rightElements);
}

}  // namespace game::menu
