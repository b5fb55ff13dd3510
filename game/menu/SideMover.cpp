/*
 * Applies the left and right flags one after the other, so setting both cancels out, and leaves
 * phones and nodes without a rectangle where they were laid out.
 */
#include "game/menu/SideMover.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/utils/DeviceUtils.h"

namespace game::menu {

void SideMover::Start() {
    if (!utils::DeviceUtils::IsTablet()) return;
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    if (needMoveLeftOnTabletWide) rt->SetAnchoredX(rt->anchoredPosition().x - xOffset);
    if (needMoveRightOnTabletWide) rt->SetAnchoredX(rt->anchoredPosition().x + xOffset);
}

}  // namespace game::menu
