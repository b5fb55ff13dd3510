#pragma once
// A horizontal slider: a value from 0 (left) to 1 (right) set by pressing or dragging along the
// slider's rectangle, a handle that sits at the value, and onValueChanged raised on every change.
// SetValueWithoutNotify moves the value and the handle without raising the event, for code that
// shows a value it computed itself.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    VELMO_CLONEABLE(Slider)

    // A child of the slider; its anchors are moved to the value, so it spans the slider's height.
    Ref<RectTransform> handleRect;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override { PlaceHandle(); }
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    void PlaceHandle();
    float value_ = 0;
};

}  // namespace engine::ui
