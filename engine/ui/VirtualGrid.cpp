/*
 * Shows a long list through recycled cells: the content is sized for all items, but only the lines
 * that touch the view are given nodes. UpdateVisible does the work after scrolling, after item
 * changes and in every LateUpdate: it sizes the content, finds the range, recycles cells that left
 * and binds those coming in. A cell is held either in visible_, keyed by item index, or in pool_.
 * Positions along the axis are measured from the content's top or left edge.
 */
#include "engine/ui/VirtualGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine::ui {

// Copies the set-up only. Items, cells, callbacks and a running smooth scroll stay with the
// source, so a clone needs its own callbacks and SetItemCount.
VirtualGrid::VirtualGrid(const VirtualGrid& o)
    : Component(o),
      scrollRect(o.scrollRect),
      cellTemplate(o.cellTemplate),
      axis(o.axis),
      cellSize(o.cellSize),
      spacing(o.spacing),
      cellsPerLine(o.cellsPerLine),
      paddingStart(o.paddingStart),
      paddingEnd(o.paddingEnd),
      paddingSide(o.paddingSide),
      stretchCells(o.stretchCells) {}

void VirtualGrid::OnCloned(const CloneMap& map) {
    scrollRect = map.Remap(scrollRect);
    cellTemplate = map.Remap(cellTemplate);
}

ScrollRect* VirtualGrid::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* VirtualGrid::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.get() : nullptr;
}

int VirtualGrid::Lines() const {
    int per = std::max(1, cellsPerLine);
    // Rounds up: 10 items at 3 per line make 4 lines.
    return (itemCount_ + per - 1) / per;
}

float VirtualGrid::ContentLength() const {
    int lines = Lines();
    float len = paddingStart + paddingEnd;
    // No gap follows the last line, so one spacing comes off: 4 lines with a Step of 110 and a
    // spacing of 10 take 430 plus padding.
    if (lines > 0) len += lines * Step() - (axis == Axis::Vertical ? spacing.y : spacing.x);
    return len;
}

// Anchors the content to its parent's start edge and stretches it across the axis. Values are
// written only when they differ, since every LateUpdate comes through here.
void VirtualGrid::LayoutContent() {
    RectTransform* c = Content();
    if (!c) return;
    if (axis == Axis::Vertical) {
        if (c->anchorMin() != Vec2{0, 1} || c->anchorMax() != Vec2{1, 1}) c->SetAnchors({0, 1}, {1, 1});
        if (c->pivot() != Vec2{0.5f, 1}) c->SetPivot({0.5f, 1});
        Vec2 sd{0, ContentLength()};
        if (c->sizeDelta() != sd) c->SetSizeDelta(sd);
    } else {
        if (c->anchorMin() != Vec2{0, 0} || c->anchorMax() != Vec2{0, 1}) c->SetAnchors({0, 0}, {0, 1});
        if (c->pivot() != Vec2{0, 0.5f}) c->SetPivot({0, 0.5f});
        Vec2 sd{ContentLength(), 0};
        if (c->sizeDelta() != sd) c->SetSizeDelta(sd);
    }
}

// Gives the view's distance from the content's start edge and its length, both in content units.
// The start is negative when the content is pulled past that edge. On false neither output is set.
bool VirtualGrid::ViewSpan(float& start, float& length) {
    ScrollRect* s = Scroll();
    RectTransform* c = Content();
    RectTransform* view = s ? s->viewRect() : nullptr;
    if (!c || !view) return false;
    // The view's rectangle in the content's space; the content starts at its top (or left) edge.
    Affine2 m = c->LocalToUi().Inverse() * view->LocalToUi();
    Rect vr = view->rect();
    Vec2 a = m.Apply(vr.min()), b = m.Apply(vr.max());
    Rect cr = c->rect();
    if (axis == Axis::Vertical) {
        start = cr.yMax() - std::max(a.y, b.y);
        length = std::fabs(b.y - a.y);
    } else {
        start = std::min(a.x, b.x) - cr.xMin();
        length = std::fabs(b.x - a.x);
    }
    return true;
}

void VirtualGrid::VisibleRange(int& first, int& last) {
    // The empty range 0 to -1 runs no loop and makes UpdateVisible recycle every cell.
    first = 0;
    last = -1;
    float start, len;
    if (itemCount_ <= 0 || !ViewSpan(start, len) || len <= 0) return;
    float step = Step(), cell = CellLength();
    if (step <= 0) return;
    int lines = Lines();
    float end = start + len;
    int fl = int(std::floor((start - paddingStart) / step));
    fl = std::max(0, fl);
    if (paddingStart + fl * step + cell <= start) ++fl;  // that line ends in the gap above the view
    int ll = int(std::floor((end - paddingStart) / step));
    ll = std::min(lines - 1, ll);
    if (ll >= 0 && paddingStart + ll * step >= end) --ll;
    if (fl > ll) return;
    int per = std::max(1, cellsPerLine);
    first = fl * per;
    last = std::min(itemCount_ - 1, (ll + 1) * per - 1);
}

void VirtualGrid::Place(Node* cell, int index) {
    auto* rt = RectTransform::Of(cell);
    RectTransform* c = Content();
    if (!rt || !c) return;
    int per = std::max(1, cellsPerLine);
    int line = index / per, col = index % per;
    Vec2 size = cellSize;
    Rect cr = c->rect();
    if (stretchCells && per == 1) {
        if (axis == Axis::Vertical)
            size.x = std::max(0.0f, cr.width - 2 * paddingSide);
        else
            size.y = std::max(0.0f, cr.height - 2 * paddingSide);
    }
    if (rt->anchorMin() != Vec2{0, 1} || rt->anchorMax() != Vec2{0, 1}) rt->SetAnchors({0, 1}, {0, 1});
    if (rt->pivot() != Vec2{0, 1}) rt->SetPivot({0, 1});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // Measured from the content's top-left corner with y up, so offsets downwards are negative.
    Vec2 p = axis == Axis::Vertical
                 ? Vec2{paddingSide + col * (cellSize.x + spacing.x), -(paddingStart + line * Step())}
                 : Vec2{paddingStart + line * Step(), -(paddingSide + col * (cellSize.y + spacing.y))};
    rt->SetAnchoredPosition(p);
}

Node* VirtualGrid::Acquire() {
    while (!pool_.empty()) {
        Ref<Node> n = pool_.back();
        pool_.pop_back();
        if (n) return n.get();
    }
    Node* t = cellTemplate.get();
    RectTransform* c = Content();
    if (!t || !c) return nullptr;
    Node* cell = Node::Clone(t, c->node());
    ++created_;
    cell->SetActive(true);
    // Runs once per cloned cell, whereas onBind runs each time a cell is given an item.
    if (onCreate) onCreate(cell);
    return cell;
}

void VirtualGrid::Recycle(int index) {
    auto it = visible_.find(index);
    if (it == visible_.end()) return;
    // Copied because the erase destroys the map entry. The entry goes before the callback, so
    // CellAt(index) is already null inside onRecycle.
    Ref<Node> cell = it->second;
    visible_.erase(it);
    if (!cell) return;
    if (onRecycle) onRecycle(cell.get(), index);
    cell->SetActive(false);
    pool_.push_back(cell);
}

void VirtualGrid::RecycleAll() {
    // Collects the keys first, since Recycle erases from the map being walked.
    std::vector<int> keys;
    for (auto& [i, n] : visible_) keys.push_back(i);
    for (int i : keys) Recycle(i);
}

void VirtualGrid::UpdateVisible() {
    LayoutContent();
    int first, last;
    VisibleRange(first, last);
    // Cells leave before new ones are requested, so they can be used again: going from 0..5 to
    // 2..7 lets items 6 and 7 take the cells of 0 and 1. An entry whose node is gone also leaves
    // and gets another cell.
    std::vector<int> leaving;
    for (auto& [i, n] : visible_)
        if (i < first || i > last || !n) leaving.push_back(i);
    for (int i : leaving) Recycle(i);
    for (int i = first; i <= last; ++i) {
        // An index that stays in view keeps its cell and isn't bound again; RefreshVisible does
        // that when the data changes.
        if (visible_.count(i)) continue;
        Node* cell = Acquire();
        if (!cell) return;
        if (!cell->activeSelf()) cell->SetActive(true);
        Place(cell, i);
        visible_[i] = cell;
        if (onBind) onBind(cell, i);
    }
}

void VirtualGrid::SetItemCount(int count) {
    // Recycles even when the count is unchanged, so that each visible item is bound afresh.
    RecycleAll();
    itemCount_ = std::max(0, count);
    UpdateVisible();
}

void VirtualGrid::InsertItems(int index, int count) {
    if (count <= 0) return;
    VELMO_CHECK_MSG(index >= 0 && index <= itemCount_, "[VirtualGrid]",
                    "insert at " + std::to_string(index) + " of " + std::to_string(itemCount_) + " items",
                    index = std::clamp(index, 0, itemCount_));
    itemCount_ += count;
    // Items at or after the insertion move on; their cells are bound again.
    std::vector<int> moved;
    for (auto& [i, n] : visible_)
        if (i >= index) moved.push_back(i);
    for (int i : moved) Recycle(i);
    UpdateVisible();
}

void VirtualGrid::RemoveItems(int index, int count) {
    if (count <= 0) return;
    VELMO_CHECK_MSG(index >= 0 && index < itemCount_, "[VirtualGrid]",
                    "remove at " + std::to_string(index) + " of " + std::to_string(itemCount_) + " items", return);
    count = std::min(count, itemCount_ - index);
    std::vector<int> moved;
    for (auto& [i, n] : visible_)
        if (i >= index) moved.push_back(i);
    for (int i : moved) Recycle(i);
    itemCount_ -= count;
    UpdateVisible();
}

// Binds in place, without onRecycle. onBind must not add or recycle cells here, as the loop is
// walking visible_.
void VirtualGrid::RefreshVisible() {
    for (auto& [i, n] : visible_)
        if (n && onBind) onBind(n.get(), i);
}

Node* VirtualGrid::CellAt(int index) const {
    auto it = visible_.find(index);
    return it == visible_.end() ? nullptr : it->second.get();
}

// Works from the current geometry, not from visible_, so it can differ from the bound cells until
// the next UpdateVisible. Gives -1 when nothing is in view.
int VirtualGrid::FirstVisibleIndex() {
    int f, l;
    VisibleRange(f, l);
    return l >= f ? f : -1;
}

int VirtualGrid::LastVisibleIndex() {
    int f, l;
    VisibleRange(f, l);
    return l >= f ? l : -1;
}

void VirtualGrid::SetScrolled(float scrolled) {
    RectTransform* c = Content();
    float start, len;
    if (!c || !ViewSpan(start, len)) return;
    float delta = scrolled - start;
    if (delta == 0) return;
    // Scrolling further moves the content up on a vertical grid but left on a horizontal one,
    // hence the opposite signs.
    Vec2 p = c->anchoredPosition();
    if (axis == Axis::Vertical)
        p.y += delta;
    else
        p.x -= delta;
    c->SetAnchoredPosition(p);
    if (ScrollRect* s = Scroll()) s->StopMovement();
}

void VirtualGrid::ScrollTo(int index, float offset, float pivot) {
    smoothActive_ = false;
    LayoutContent();
    float start, len;
    if (!ViewSpan(start, len)) return;
    index = std::clamp(index, 0, std::max(0, itemCount_ - 1));
    int line = index / std::max(1, cellsPerLine);
    float target = paddingStart + line * Step() - pivot * (len - CellLength()) - offset;
    target = std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - len));
    SetScrolled(target);
    UpdateVisible();
}

void VirtualGrid::SmoothScrollTo(int index, float duration, float offset, float pivot,
                                 std::function<void()> done) {
    LayoutContent();
    float start, len;
    if (!ViewSpan(start, len)) return;
    // Also keeps a zero out of LateUpdate's division by smoothDuration_.
    if (duration <= 0) {
        ScrollTo(index, offset, pivot);
        if (done) done();
        return;
    }
    index = std::clamp(index, 0, std::max(0, itemCount_ - 1));
    int line = index / std::max(1, cellsPerLine);
    float target = paddingStart + line * Step() - pivot * (len - CellLength()) - offset;
    smoothTo_ = std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - len));
    // Starts from the present position, so a scroll already running is replaced where it stands
    // and its done is dropped uncalled.
    smoothFrom_ = start;
    smoothTime_ = 0;
    smoothDuration_ = duration;
    smoothDone_ = std::move(done);
    smoothActive_ = true;
}

float VirtualGrid::normalizedPosition() {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    // Along a vertical grid 0 is the top, as items are counted from there.
    return axis == Axis::Vertical ? 1 - s->verticalNormalizedPosition() : s->horizontalNormalizedPosition();
}

void VirtualGrid::SetNormalizedPosition(float v) {
    ScrollRect* s = Scroll();
    if (!s) return;
    if (axis == Axis::Vertical)
        s->SetVerticalNormalizedPosition(1 - v);
    else
        s->SetHorizontalNormalizedPosition(v);
    UpdateVisible();
}

void VirtualGrid::Start() {
    if (ScrollRect* s = Scroll()) {
        // Remembers which ScrollRect holds the handler, since Scroll() may answer differently by
        // OnDestroy. The handler captures this, so it has to be removed there.
        hooked_ = s;
        valueHandler_ = s->onValueChanged.Add([this](Vec2) { UpdateVisible(); });
    }
    UpdateVisible();
}

void VirtualGrid::LateUpdate() {
    if (smoothActive_) {
        // The finger takes over: a drag ends the smooth scroll where it is, without its done.
        if (ScrollRect* s = Scroll(); s && s->dragging()) {
            smoothActive_ = false;
            smoothDone_ = nullptr;
        }
    }
    if (smoothActive_) {
        // Unscaled time keeps the scroll going while the game's time scale is zero.
        smoothTime_ += float(Time::UnscaledDelta());
        float t = math::Clamp01(smoothTime_ / smoothDuration_);
        float e = 1 - (1 - t) * (1 - t);  // out-quad
        SetScrolled(math::LerpUnclamped(smoothFrom_, smoothTo_, e));
        if (t >= 1) {
            smoothActive_ = false;
            // Moved out and cleared before the call, so done can start another SmoothScrollTo
            // without losing the new callback.
            auto done = std::move(smoothDone_);
            smoothDone_ = nullptr;
            UpdateVisible();
            if (done) done();
        }
    }
    UpdateVisible();
}

void VirtualGrid::OnDestroy() {
    if (ScrollRect* s = hooked_.get(); s && valueHandler_) s->onValueChanged.Remove(valueHandler_);
    // Covers pooled cells as well as visible ones; the visible ones get no onRecycle first.
    if (onDestroyCell) {
        for (auto& [i, n] : visible_)
            if (n) onDestroyCell(n.get());
        for (auto& n : pool_)
            if (n) onDestroyCell(n.get());
    }
}

}  // namespace engine::ui
