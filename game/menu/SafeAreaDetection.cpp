/*
 * Compares the safe area with the one stored at Awake on every frame. The first difference is
 * announced through a static event, so listeners need no reference to this component.
 */
#include "game/menu/SafeAreaDetection.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace game::menu {

void SafeAreaDetection::Awake() {
    _safeArea = engine::Screen::SafeArea();
}

void SafeAreaDetection::Update() {
    const engine::Rect now = engine::Screen::SafeArea();
    if (now.x == _safeArea.x && now.y == _safeArea.y && now.width == _safeArea.width &&
        now.height == _safeArea.height)
        return;
    _safeArea = now;
    OnSafeAreaChanged.Invoke();
    engine::Node::Destroy(this);
}

}  // namespace game::menu
