#pragma once
// The rectangle of a UI node inside its parent's rectangle: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), anchored position (pivot relative to the anchor
// reference point) and size delta (size beyond the anchors' span).
//
// UI space is y up, like the canvas: a root canvas spans the screen in pixels from the bottom-left
// corner divided by its scale factor. The node's local position is kept in step with the anchored
// position; moving the node directly (a tween of its local position) moves the anchored position.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    VELMO_CLONEABLE(RectTransform)

    // A node with a RectTransform under parent.
    static RectTransform* Create(std::string name, Node* parent);
    static RectTransform* Create(std::string name, RectTransform* parent) {
        return Create(std::move(name), parent ? parent->node() : nullptr);
    }
    static RectTransform* Of(const Node* n) { return n ? n->GetComponent<RectTransform>() : nullptr; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Stretches over the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along one axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vec2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

    // Local rectangle with the pivot at the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    RectTransform* parentRect() const;

    // Transform from this rectangle's local space to UI space (the root canvas's scaled space,
    // i.e. screen pixels from the bottom-left).
    Affine2 LocalToUi() const;
    // The four corners in UI space: bottom-left, top-left, top-right, bottom-right.
    void GetUiCorners(Vec2 out[4]) const;
    // Axis-aligned bounds in UI space.
    Rect UiRect() const;
    Vec2 UiToLocal(Vec2 uiPoint) const { return LocalToUi().Inverse().Apply(uiPoint); }
    bool ContainsUiPoint(Vec2 uiPoint) const;

    // Used by the canvas pass, which walks the tree with the parent's rectangle at hand.
    Rect RectIn(const Rect& parentRect) const;
    void Sync(const Rect& parentRect);

private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrEmpty() const;
    void Reconcile() const;
    void Apply();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 written_{};
    mutable bool hasWritten_ = false;
};

}  // namespace engine::ui
