#pragma once
// The pointer event interfaces a component implements to receive events. An event goes to every
// enabled component on the target node that implements it, and bubbles from the node hit to the
// nearest ancestor with such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
