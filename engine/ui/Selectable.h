#pragma once
// Base of buttons and toggles: interactable (also switched off by canvas groups above), and a
// colour tint on the target graphic while pressed or disabled.
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable();
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        interactable_ = on;
        UpdateTint();
    }
    // Own flag and every enabled canvas group above.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    Ref<Graphic> targetGraphic;
    bool tintTransition = true;
    Color normalColor, pressedColor, disabledColor;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateTint(); }
    void OnCloned(const CloneMap& map) override { targetGraphic = map.Remap(targetGraphic); }

protected:
    void UpdateTint();
    Graphic* Target() const;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
