/*
 * Decides at the start of a drag who scrolls, this view or the nearest scroll view above it, and
 * keeps that choice in routeToParent_ until the drag ends. Awake finds the parent once; with none,
 * drags stay here.
 */
#include "game/common/SnapScroller/NestedChildScrollRect.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"

namespace game::common {

using namespace engine;
using namespace engine::ui;

void NestedChildScrollRect::Awake() {
    ScrollRect::Awake();
    for (Node* n = node() ? node()->parent() : nullptr; n; n = n->parent()) {
        if (auto* s = n->GetComponent<ScrollRect>()) {
            parentScroll_ = s;
            parentNode_ = n;
            break;
        }
    }
}

void NestedChildScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // The direction is not known yet at this point, so both views get the call.
    if (Node* p = parentNode_.get())
        EventSystem::Execute<IInitializePotentialDragHandler>(
            p, [&](auto& h) { h.OnInitializePotentialDrag(e); });
    ScrollRect::OnInitializePotentialDrag(e);
}

void NestedChildScrollRect::OnBeginDrag(PointerEventData& e) {
    ScrollRect* parent = parentScroll_.get();
    routeToParent_ = false;
    if (parent) {
        // For a parent that scrolls only horizontally, a delta of (12, 5) goes to the parent and
        // (5, 12) stays here; a tie such as (8, 8) counts as vertical.
        bool mostlyHorizontal = std::fabs(e.delta.x) > std::fabs(e.delta.y);
        if (parent->horizontal == parent->vertical)
            routeToParent_ = true;
        else if (parent->horizontal && mostlyHorizontal)
            routeToParent_ = true;
        else if (parent->vertical && !mostlyHorizontal)
            routeToParent_ = true;
    }
    if (routeToParent_)
        EventSystem::Execute<IBeginDragHandler>(parentNode_.get(), [&](auto& h) { h.OnBeginDrag(e); });
    else
        ScrollRect::OnBeginDrag(e);
}

void NestedChildScrollRect::OnDrag(PointerEventData& e) {
    if (routeToParent_)
        EventSystem::Execute<IDragHandler>(parentNode_.get(), [&](auto& h) { h.OnDrag(e); });
    else
        ScrollRect::OnDrag(e);
}

void NestedChildScrollRect::OnEndDrag(PointerEventData& e) {
    if (routeToParent_)
        EventSystem::Execute<IEndDragHandler>(parentNode_.get(), [&](auto& h) { h.OnEndDrag(e); });
    else
        ScrollRect::OnEndDrag(e);
    // Cleared only after the end is delivered, so begin and end reach the same view.
    routeToParent_ = false;
}

}  // namespace game::common
