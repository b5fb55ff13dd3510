/*
 * Computes rectangles from anchors, pivot and size, and keeps two forms of a position in
 * agreement: the anchored position here and the node's local position. Sync writes the local
 * position and remembers it in written_; Reconcile later compares the two and folds a direct node
 * move into the anchored position. Setters change their field and then re-place the node, so a
 * pending move has to be absorbed before the anchored position is replaced.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::Create(std::string name, Node* parent) {
    Node* n = Node::Create(std::move(name), parent);
    return n->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Node* n = node();
    if (!n || !n->parent()) return nullptr;
    return n->parent()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// In a parent 200 wide, anchors 0.25 to 0.75 span 100; a size delta of 20 makes the width 120, and
// pivot 0.5 puts x at -60.
Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 span{parent.width * (anchorMax_.x - anchorMin_.x), parent.height * (anchorMax_.y - anchorMin_.y)};
    Vec2 size = span + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRectOrEmpty());
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

void RectTransform::Reconcile() const {
    Node* n = node();
    if (!n || !hasWritten_) return;
    Vec2 local = n->localPosition().xy();
    // If Sync wrote 10 and a tween moved the node to 15, the anchored position gains 5.
    if (local != written_) {
        anchoredPosition_ += local - written_;
        written_ = local;
    }
}

void RectTransform::Sync(const Rect& parent) {
    Node* n = node();
    if (!n) return;
    // Must precede the write below, which would otherwise erase a direct move.
    Reconcile();
    Vec2 local = AnchorReference(parent) + anchoredPosition_;
    Vec3 p = n->localPosition();
    if (p.x != local.x || p.y != local.y) n->SetLocalPosition({local, p.z});
    written_ = local;
    hasWritten_ = true;
}

// Re-places this node and its direct children; deeper ones wait for their own Sync, as in
// LocalToUi or the canvas pass.
void RectTransform::Apply() {
    Sync(ParentRectOrEmpty());
    // Children keep their anchored positions inside a rectangle that may have changed.
    if (Node* n = node()) {
        Rect mine = rect();
        for (size_t i = 0; i < n->childCount(); ++i)
            if (auto* c = n->child(i)->GetComponent<RectTransform>()) c->Sync(mine);
    }
}

Vec2 RectTransform::anchoredPosition() const {
    Reconcile();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Without this, Sync would find the node's direct move still pending and add it to p.
    Reconcile();
    anchoredPosition_ = p;
    Sync(ParentRectOrEmpty());
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Reconcile();
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Reconcile();
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reconcile();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    Reconcile();
    pivot_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 s) {
    Reconcile();
    sizeDelta_ = s;
    Apply();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower-left corner and leaves offsetMax alone: with size delta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives size delta 80 and position 10, so the other corner stays
// at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    Apply();
}
void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Reconcile();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    SetOffsetMin({left, bottom});
    // Insets point inwards but offsetMax points outwards, hence the signs: a right inset of 10
    // becomes -10.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRectOrEmpty();
    Reconcile();
    // Size 300 in a parent 400 wide with anchors 0 to 1 stores a delta of -100.
    if (axis == 0)
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    Apply();
}

Affine2 RectTransform::LocalToUi() const {
    // Up to the root canvas only: what lies above it does not move an overlay.
    Affine2 m = Affine2::Identity();
    for (const Node* n = node(); n; n = n->parent()) {
        // Syncing child before parent works because rectangles come from anchors and sizes, not
        // node positions.
        if (auto* rt = n->GetComponent<RectTransform>()) rt->Sync(rt->ParentRectOrEmpty());
        m = n->LocalMatrix() * m;
        if (auto* c = n->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return m;
}

void RectTransform::GetUiCorners(Vec2 out[4]) const {
    Affine2 m = LocalToUi();
    Rect r = rect();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectTransform::UiRect() const {
    Vec2 c[4];
    GetUiCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation can make any corner the extreme one, so compare all four.
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ContainsUiPoint(Vec2 uiPoint) const {
    Vec2 l = UiToLocal(uiPoint);
    Rect r = rect();
    return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

}  // namespace engine::ui
