#pragma once
// Routes touches to the UI: hit tests against graphics that take touches (honouring canvas groups
// and masks, topmost first), then pointer down, up and click, and drag begin, drag and end with a
// drag threshold. A drag that begins cancels the pending click. Events bubble from the node hit to
// the nearest ancestor that handles them and go to every handler on that node.
//
// Process() runs once a frame in the App's input slot, after Input::BeginFrame.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Graphic;

struct UiHit {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem {
public:
    static void Process();

    // Topmost first. Points are UI space (screen pixels from the bottom-left).
    static std::vector<UiHit> RaycastAll(Vec2 uiPoint);
    static Node* Raycast(Vec2 uiPoint);
    // True when the finger (0 is the mouse) is over a UI graphic that takes touches, so world input
    // should leave it alone. Without that finger down, the mouse position is tested.
    static bool IsPointerOverUI(int fingerId = 0);
    static bool IsScreenPointOverUI(Vec2 screenTopLeft) {
        return Raycast(ScreenToUi(screenTopLeft)) != nullptr;
    }
    static Vec2 ScreenToUi(Vec2 screenTopLeft);

    static float dragThreshold();
    static void SetDragThreshold(float px) { dragThreshold_ = px; }
    static bool enabled() { return enabled_; }
    static void SetEnabled(bool on);

    // Focus for text fields.
    static Node* selected() { return selected_.get(); }
    static void SetSelected(Node* n);

    // The pointer's state while it is down (null otherwise).
    static const PointerEventData* Pointer(int fingerId);
    // Forgets pointers, focus and settings (tests).
    static void Reset();

    // Delivery helpers, also for components that forward events to a parent.
    template <class H>
    static Node* GetEventHandler(Node* n) {
        for (; n; n = n->parent())
            if (HasHandler<H>(n)) return n;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(Node* n) {
        if (!n || !n->activeInHierarchy()) return false;
        for (auto& c : n->components())
            if (!c->pendingDestroy() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // Calls f on every enabled H of n; a handler added or removed meanwhile is not seen.
    template <class H, class F>
    static bool Execute(Node* n, F&& f) {
        if (!n || !n->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : n->components())
            if (!c->pendingDestroy() && c->enabled() && dynamic_cast<H*>(c.get()))
                targets.emplace_back(c.get());
        for (auto& t : targets)
            if (t && t->enabled() && t->node() && t->node()->activeInHierarchy())
                f(*dynamic_cast<H*>(t.get()));
        return !targets.empty();
    }
    template <class H, class F>
    static Node* ExecuteHierarchy(Node* n, F&& f) {
        Node* target = GetEventHandler<H>(n);
        if (target) Execute<H>(target, f);
        return target;
    }

private:
    static void Press(PointerEventData& e);
    static void Move(PointerEventData& e);
    static void Release(PointerEventData& e, bool canceled);

    static inline std::map<int, PointerEventData> pointers_;
    static inline Ref<Node> selected_;
    static inline float dragThreshold_ = -1;  // from the settings until set
    static inline bool enabled_ = true;
};

}  // namespace engine::ui
