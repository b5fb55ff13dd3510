#pragma once
// Moves its rectangle down by the screen's top inset (the notch), once: on its first frame, or at
// the first safe-area change. A device without a notch counts as moved too.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game::menu {

class SimpleNotchMover : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    float iosCoefficient = 0.5f;  // not used on this platform
    engine::Ref<engine::ui::RectTransform> rectTransform;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { MoveIfNeeded(); }

    void MoveIfNeeded();
    bool alreadyMoved() const { return _alreadyMoved; }

private:
    bool _alreadyMoved = false;
    engine::EventHandlerId handler_ = 0;
};

}  // namespace game::menu
