#include "game/coloring/CustomFocusTool.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/utils/DeviceUtils.h"

namespace game::coloring {

namespace {
bool IsTablet() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.IsTablet();
    return utils::DeviceUtils::IsTablet();
}
}  // namespace

float CustomFocusTool::FocusSize() const {
    const CustomTouchCamera* tc = touchCamera.get();
    if (!tc || !tc->camera()) return MaxFocusSize;
    // Built from the lower boundaries, which are negative, so the size is camZoomMin unless that
    // passes the cap; kept as the game has always zoomed.
    const float m = FocusSizeFactor * std::max(tc->boundaryMin.y, tc->boundaryMin.x * tc->camera()->aspect());
    return std::min(std::max(tc->camZoomMin, m), MaxFocusSize);
}

void CustomFocusTool::FocusOnPosition(engine::Vec3 position) {
    CustomTouchCamera* tc = touchCamera.get();
    if (!tc || !tc->camera()) return;
    const float size = FocusSize();
    const engine::Vec3 target{position.x, position.y - tc->GetOffsetByOrthoSize(size), tc->position().z};
    // Every step of the animation refreshes the zoom feedback through the camera's size change.
    tc->AnimateTo(target, IsTablet() ? size * 2 : size, focusSeconds);
}

}  // namespace game::coloring
