#pragma once
// An on/off selectable: a click flips isOn (within a group, turning on turns the others off), the
// check graphic shows while on, onValueChanged reports changes.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    VELMO_CLONEABLE(Toggle)
    Toggle() = default;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine::ui
