/*
 * Follows one finger from frame to frame: the press stores its id and time, movement, a second
 * finger or a press on the interface sets a cancel flag, and the release calls onTap if that flag
 * is still clear.
 */
#include "game/coloring/PlainTapInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game::coloring {

using engine::Input;
using engine::TouchPhase;

void PlainTapInput::Update() {
    if (Input::TouchCount() == 0) {
        tracking_ = false;
        return;
    }
    // A second finger makes it a gesture, never a tap.
    if (Input::TouchCount() > 1) {
        // Stays set until a new press begins, so lifting one of two fingers cannot turn the other
        // into a tap.
        cancelled_ = true;
        return;
    }
    const engine::Touch& t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        tracking_ = true;
        cancelled_ = engine::ui::EventSystem::IsPointerOverUI(t.fingerId);
        finger_ = t.fingerId;
        began_ = engine::Time::UnscaledNow();
    }
    if (!tracking_ || t.fingerId != finger_) return;
    if (engine::Vec2::Distance(t.position, t.startPosition) > slopPixels) cancelled_ = true;
    if (t.phase == TouchPhase::Ended) {
        tracking_ = false;
        if (!cancelled_ && engine::Time::UnscaledNow() - began_ <= maxSeconds && onTap) onTap(t.position);
    } else if (t.phase == TouchPhase::Canceled) {
        tracking_ = false;
    }
}

}  // namespace game::coloring
