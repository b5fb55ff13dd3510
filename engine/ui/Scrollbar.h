#pragma once
// A horizontal scrollbar: a handle that covers the fraction `size` of the bar's length and sits at
// value (0 left end, 1 right end). Dragging the handle (or pressing the bar beside it) moves the
// value and raises onValueChanged; code that follows a scroll view sets the value without notify.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

class Scrollbar : public Component,
                  public IPointerDownHandler,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    VELMO_CLONEABLE(Scrollbar)

    // A child of the bar; its anchors are moved to the value and the size.
    Ref<RectTransform> handleRect;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // Fraction of the bar the handle covers, 0..1.
    float size() const { return size_; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override { PlaceHandle(); }
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float v, bool notify);
    // Value for a pointer, keeping the point of the handle that was grabbed under the finger.
    float ValueAt(const PointerEventData& e, float grabOffset) const;
    void PlaceHandle();

    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0.5f;  // where along the handle (0..1) the drag holds it
};

}  // namespace engine::ui
