/*
 * Sets the canvas scaler's match once, at start, from the kind of device, then refreshes the
 * canvas.
 */
#include "game/menu/MenuCanvasScaler.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/GameManager.h"
#include "game/utils/DeviceUtils.h"

namespace game::menu {

void MenuCanvasScaler::Awake() {
    _canvasScaler = GetComponent<engine::ui::CanvasScaler>();
}

void MenuCanvasScaler::Start() {
    // Without a GameManager the scaler keeps the match it already has.
    if (!core::GameManager::Instance) return;
    auto* scaler = _canvasScaler.get();
    if (!scaler) return;
    _currentMatch = utils::DeviceUtils::IsTablet() ? whMatch : 0;
    scaler->matchWidthOrHeight = _currentMatch;
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->Refresh();
}

}  // namespace game::menu
