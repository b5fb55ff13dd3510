#pragma once
// A scroll view: content dragged inside a viewport (clipped), along either axis, with inertia
// (velocity decays by decelerationRate per second and becomes exactly 0 below 1 unit/s) and an
// elastic, clamped or unrestricted edge. Positions are worked out late in the frame. The drag
// handlers are virtual so a subclass can hand drags on to a parent.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    VELMO_CLONEABLE(ScrollRect)
    ScrollRect() = default;
    // Listeners are not copied to a clone.
    ScrollRect(const ScrollRect& o);

    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vec2> onValueChanged;

    // The viewport clips the content (a RectMask is added to it); without one the view is this node.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* v);
    RectTransform* viewRect() const;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 shows the left or bottom end, 1 the right or top end; beyond [0, 1] while over-pulled.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    // How far the content is pulled past its limits, in viewport units (zero inside them):
    // positive x past the left end, negative x past the right end, negative y past the top, positive
    // y past the bottom.
    Vec2 overscroll();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    // One late step of dt seconds (LateUpdate uses the unscaled frame time).
    void Step(float dt);
    void OnCloned(const CloneMap& map) override;

    // Content and view bounds in the view's local space, as of the last update.
    Rect contentBounds() {
        UpdateBounds();
        return contentBounds_;
    }
    Rect viewBounds() {
        UpdateBounds();
        return viewBounds_;
    }

protected:
    void SetContentAnchoredPosition(Vec2 p);
    bool LocalCursor(Vec2 uiPoint, Vec2& out) const;

private:
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetNormalizedPositionAxis(float v, int axis);
    static float RubberDelta(float over, float viewSize);

    Ref<RectTransform> viewport_;
    Vec2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Rect contentBounds_, viewBounds_;
    Rect prevContentBounds_, prevViewBounds_;
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine::ui
