/*
 * Moves a content rectangle within a view by editing its anchored position. UpdateBounds measures
 * both in the view's space, and CalculateOffset uses those stored bounds to tell how far a
 * proposed move would leave a gap, so bounds have to be fresh before it is called. Drag and wheel
 * handlers set the position directly, while Step runs later to spring back, coast, sample drag
 * velocity and report changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

namespace {
// Critically damped spring towards target; vel is carried between steps.
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Cheap approximation of exp(-x), which stays between 0 and 1 even for a long step.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // never overshoot
        out = target;
        vel = 0;
    }
    return out;
}

// Content space to view space: the chain of local transforms when the view is an ancestor (exact,
// so a spring can settle on its target), else through UI space.
Affine2 ContentToView(RectTransform* c, RectTransform* view) {
    Affine2 m = Affine2::Identity();
    for (Node* n = c->node(); n; n = n->parent()) {
        // Stops before applying the view's own matrix, so the result is in the view's local space.
        if (n == view->node()) return m;
        if (auto* rt = n->GetComponent<RectTransform>())
            rt->Sync(rt->parentRect() ? rt->parentRect()->rect() : Rect{});
        m = n->LocalMatrix() * m;
    }
    return view->LocalToUi().Inverse() * c->LocalToUi();
}

// Float noise below this is no overscroll.
constexpr float kSettle = 1e-3f;
}  // namespace

ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content(o.content),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      viewport_(o.viewport_) {}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Remap(content);
    viewport_ = map.Remap(viewport_);
}

void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v;
    if (v && v->node() && !v->node()->GetComponent<RectMask>()) v->node()->AddComponent<RectMask>();
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
    if (!viewport_) {
        if (Node* n = node(); n && !n->GetComponent<RectMask>()) n->AddComponent<RectMask>();
    }
}

// Forgets drag and speed, so the content does not resume coasting when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    viewBounds_ = view ? view->rect() : Rect{};
    if (!view || !c) {
        contentBounds_ = Rect{};
        return;
    }
    Rect b = TransformBounds(ContentToView(c, view), c->rect());
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Vec2 pivot = c->pivot();
    // A view 300 wide with content 100 wide adds 200: pivot 0 grows it to the right, pivot 1 to
    // the left. Small content therefore rests at its pivot side instead of being pulled to a fixed
    // edge.
    if (float ex = viewBounds_.width - b.width; ex > 0) {
        b.x -= ex * pivot.x;
        b.width = viewBounds_.width;
    }
    if (float ey = viewBounds_.height - b.height; ey > 0) {
        b.y -= ey * pivot.y;
        b.height = viewBounds_.height;
    }
    contentBounds_ = b;
}

// Returns the correction needed after moving by delta. With the view at 0 to 100 and content at 0
// to 300, a delta of 20 opens a gap on the left and gives -20. UpdateBounds makes the content at
// least view-sized, so closing one gap cannot open the opposite one.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > viewBounds_.xMin())
            offset.x = viewBounds_.xMin() - mn.x;
        else if (mx.x < viewBounds_.xMax())
            offset.x = viewBounds_.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < viewBounds_.yMax())
            offset.y = viewBounds_.yMax() - mx.y;
        else if (mn.y > viewBounds_.yMin())
            offset.y = viewBounds_.yMin() - mn.y;
    }
    if (std::fabs(offset.x) < kSettle) offset.x = 0;
    if (std::fabs(offset.y) < kSettle) offset.y = 0;
    return offset;
}

Vec2 ScrollRect::overscroll() {
    UpdateBounds();
    return CalculateOffset({}) * -1.0f;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return over;
    // Approaches viewSize without reaching it: pulling 100 past the end of a 200 view shows about
    // 43.
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    // A locked axis keeps its current position whatever the caller computed.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(Vec2 uiPoint, Vec2& out) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    out = view->UiToLocal(uiPoint);
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    if (!LocalCursor(e.position, pointerStartLocal_)) return;
    // OnDrag measures from these two starting points rather than adding up steps, so rubber
    // stretch does not build up and the content follows the finger back.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!LocalCursor(e.position, local)) return;
    UpdateBounds();
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The delta is taken from the current position because the bounds were measured there.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulling past the end stretches less and less, like rubber.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 d = e.scrollDelta * UiSettings::Get().scrollWheelStep;
    d.y = -d.y;
    if (vertical && !horizontal) {
        // A one-axis view takes the stronger of the two deltas, so a sideways wheel still scrolls
        // a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 position = content->anchoredPosition() + d * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    Step(float(Time::UnscaledDelta()));
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    // Skips content at rest inside its limits, and leaves dragged content to the pointer.
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // A wheel turn since the last step makes the spring three times slower, so it does
                // not fight the scrolling.
                float smooth = elasticity * (scrolling_ ? 3.0f : 1.0f);
                p = SmoothDamp(p, p + off, v, smooth, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes decay independent of frame rate: at 0.135 a speed of 1000 falls
                // to about 367 after half a second and 135 after one.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Uses prevPosition_ before it is refreshed below. A 0.02 s step blends in 20% of the
        // fresh speed, so a single jerky frame does not decide the fling; from 0.1 s on the fresh
        // speed is taken whole.
        Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        // The first step records a baseline without an event. State is saved ahead of Invoke, so a
        // listener that moves the content is noticed on the next step.
        bool first = !hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

// A view at 0 to 100 over content at -50 to 250 hides 200, of which 50 lie to the left, giving
// 0.25.
Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float cMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
        float cSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
        float vMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
        float vSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
        float& o = axis == 0 ? out.x : out.y;
        // With nothing to scroll the division would be by about zero, so the answer is just 0 or
        // 1.
        if (cSize <= vSize + 1e-4f)
            o = vMin > cMin + 1e-4f ? 1.0f : 0.0f;
        else
            o = (vMin - cMin) / (cSize - vSize);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    float cMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    float hidden =
        axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height;
    float vMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    // Inverse of normalizedPosition: 0.25 of 200 hidden units puts the content's start 50 before
    // the view's. Values outside 0 to 1 are accepted and over-pull it.
    float target = vMin - value * hidden;
    Vec2 p = c->anchoredPosition();
    float& a = axis == 0 ? p.x : p.y;
    float moved = a + target - cMin;
    if (std::fabs(moved - a) < 0.01f) return;
    a = moved;
    c->SetAnchoredPosition(p);
    // Stops this axis so leftover inertia does not carry the content off the requested spot.
    velocity_ = axis == 0 ? Vec2{0, velocity_.y} : Vec2{velocity_.x, 0};
    UpdateBounds();
}

}  // namespace engine::ui
