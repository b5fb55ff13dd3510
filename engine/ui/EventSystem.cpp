/*
 * Turns each frame's touches and wheel movement into pointer events for the UI. Process refreshes
 * the canvases first, since hit tests need current rectangles, then takes each touch through
 * Press, Move and Release, keeping its state in pointers_ under the finger id. Press and drag
 * targets are chosen at the press and stored in the event, so later events reach the same nodes
 * even after the finger has left them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

Vec2 EventSystem::ScreenToUi(Vec2 p) {
    return Input::ToBottomLeft(p);
}

float EventSystem::dragThreshold() {
    return dragThreshold_ >= 0 ? dragThreshold_ : UiSettings::Get().dragThreshold;
}

// Canvases and nodes are visited in drawing order, so reversing the list puts the topmost hit
// first. A node adds at most one hit, through its first graphic that accepts the point.
std::vector<UiHit> EventSystem::RaycastAll(Vec2 point) {
    std::vector<UiHit> hits;  // drawing order, reversed at the end
    for (Canvas* canvas : Canvas::Roots()) {
        UiTree::Walk(canvas, [&](Node* n, const Affine2& m, const Rect& rect, const UiTree::State& s) {
            if (!s.blocksRaycasts) return true;  // a non-blocking group hides the whole subtree
            if (s.hasClip && !s.clip.Contains(point)) return true;
            Vec2 local{};
            bool localDone = false;
            for (auto& c : n->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || g->pendingDestroy() || !g->enabled() || !g->raycastTarget()) continue;
                if (!localDone) {
                    // The inverse is worked out at most once per node, and only if some graphic
                    // there can take the point.
                    local = m.Inverse().Apply(point);
                    localDone = true;
                }
                // The upper bounds are exclusive, so a point on the edge shared by two adjacent
                // rectangles belongs to just one of them. All graphics of a node share its
                // rectangle, so a miss ends the loop.
                if (local.x < rect.xMin() || local.x >= rect.xMax() || local.y < rect.yMin() ||
                    local.y >= rect.yMax())
                    break;
                // A graphic that refuses the point leaves the others on this node their chance.
                if (!g->IsRaycastLocationValid(local)) continue;
                hits.push_back({n, g});
                break;
            }
            return true;
        });
    }
    return {hits.rbegin(), hits.rend()};
}

Node* EventSystem::Raycast(Vec2 point) {
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().node;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    if (!enabled_) return false;
    if (const Touch* t = Input::FindTouch(fingerId)) return IsScreenPointOverUI(t->position);
    if (fingerId == 0) return IsScreenPointOverUI(Input::PointerPosition());
    return false;
}

const PointerEventData* EventSystem::Pointer(int fingerId) {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelected(Node* n) {
    Node* old = selected_.get();
    if (old == n) return;
    // Stored before the callbacks run, so a handler that asks for the selection, or changes it,
    // already works from the new one.
    selected_ = n;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (n) Execute<ISelectHandler>(n, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Releasing as canceled gives handlers their pointer up and end of drag but no click; the
    // entries are dropped only after that.
    if (!on)
        for (auto& [id, e] : pointers_) Release(e, true);
    if (!on) pointers_.clear();
}

void EventSystem::Reset() {
    // Unlike disabling the system, this drops the pointers without telling their handlers.
    pointers_.clear();
    selected_.reset();
    dragThreshold_ = -1;
    enabled_ = true;
}

void EventSystem::Process() {
    if (!enabled_) return;
    Canvas::UpdateAll();
    for (const Touch& t : Input::Touches()) {
        if (t.synthetic) continue;  // the wheel reaches the interface as a scroll
        Vec2 pos = ScreenToUi(t.position);
        if (t.phase == TouchPhase::Began) {
            PointerEventData e;
            e.pointerId = t.fingerId;
            e.position = pos;
            e.pressPosition = pos;
            e.pointerCurrentRaycast = Raycast(pos);
            pointers_[t.fingerId] = e;
            // Press gets the stored event, not the local one, because the targets it records must
            // still be there in later frames.
            Press(pointers_[t.fingerId]);
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        // A finger without an entry, such as one that went down while the system was disabled, is
        // ignored until it begins again.
        if (it == pointers_.end()) continue;
        PointerEventData& e = it->second;
        e.delta = pos - e.position;
        e.position = pos;
        // Must be current before Release, which compares what now lies under the finger with the
        // press target.
        e.pointerCurrentRaycast = Raycast(pos);
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            Move(e);
        } else {
            Move(e);  // the last movement before the finger lifted
            Release(e, t.phase == TouchPhase::Canceled);
            pointers_.erase(it);
        }
    }
    // Fingers that vanished without an end (input reset) are let go.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!Input::FindTouch(it->first)) {
            Release(it->second, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    if (float wheel = Input::ScrollDelta(); wheel != 0) {
        // The wheel uses a temporary event that never enters pointers_, so scrolling leaves
        // presses and drags alone.
        PointerEventData e;
        e.position = ScreenToUi(Input::PointerPosition());
        e.scrollDelta = {0, wheel};
        if (Node* hit = Raycast(e.position))
            ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

// Chooses the targets for the whole gesture. Press and drag targets are looked up separately, so a
// child can hold the press while an ancestor holds the drag. Focus survives a press on the
// selected node or on anything beneath it.
void EventSystem::Press(PointerEventData& e) {
    Node* hit = e.pointerCurrentRaycast.get();
    e.pointerPressRaycast = hit;
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.used = false;
    // Focus moves to the pressed object; pressing elsewhere drops it.
    if (selected_ && (!hit || !hit->IsChildOf(selected_.get())) && hit != selected_.get())
        SetSelected(nullptr);
    if (!hit) return;
    Node* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // A node that handles clicks but not pointer down still has to become the press target, or
    // Release would not click it.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.rawPointerPress = hit;
    e.clickCount = 1;
    Node* drag = GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Move(PointerEventData& e) {
    Node* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        float th = dragThreshold();
        // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 against 100
        // and starts the drag.
        bool start = !e.useDragThreshold || (e.position - e.pressPosition).SqrLength() >= th * th;
        if (!start) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // Once dragging, the press no longer ends in a click.
        if (Node* press = e.pointerPress.get(); press && press != drag)
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // A press target other than the drag target has just had its pointer up, so it is cleared
        // to keep Release from sending a second one. When both are the same node it stays, and
        // gets its pointer up on release.
        if (e.pointerPress.get() != drag) {
            e.pointerPress.reset();
            e.rawPointerPress.reset();
        }
        e.eligibleForClick = false;
    }
    // The move that starts a drag also arrives here, so OnBeginDrag is followed by OnDrag in the
    // same call when the finger moved.
    if (e.delta != Vec2{}) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Handlers see pointer up first, then the click, then the end of the drag.
void EventSystem::Release(PointerEventData& e, bool canceled) {
    Node* press = e.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (!canceled && press && e.eligibleForClick) {
        // The click needs the finger to lift over the press target or a descendant of it, with no
        // other click handler nearer to the hit.
        Node* clickTarget = GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.get());
        if (clickTarget == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (Node* drag = e.pointerDrag.get(); drag && e.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // With the targets cleared, releasing the same event again would call no handler.
    e.dragging = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
}

}  // namespace engine::ui
