/*
 * Turns a fixed set of children into an endless row by shifting them a whole lap as they leave the
 * margins. Init finds the ScrollRect on the same node, subscribes OnScroll to its value changes
 * and lists the children. The first OnScroll with two or more children measures their spacing, and
 * from then on each child's place in the view is compared with the margin. SetNewItems swaps the
 * children and asks for a fresh measurement.
 */
#include "game/common/SnapScroller/InfiniteScroll.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace game::common {

using namespace engine;
using engine::ui::RectTransform;

void InfiniteScroll::Awake() {
    if (!InitByUser) Init();
}

void InfiniteScroll::OnDestroy() {
    if (auto* s = _scrollRect.get(); s && listener_) s->onValueChanged.Remove(listener_);
    listener_ = 0;
}

void InfiniteScroll::Init() {
    // _hasInit is set only at the end, so a call that gave up on an error can be repeated, while a
    // call after success does nothing.
    if (_hasInit) return;
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    engine::ui::ScrollRect* s = _scrollRect.get();
    if (!s) {
        Log::Error("[Infinite Scroll] UI_InfiniteScroll => No ScrollRect component found");
        return;
    }
    _horizontal = s->horizontal;
    _vertical = s->vertical;
    if (_horizontal && _vertical) {
        Log::Error(
            "[Infinite Scroll] UI_InfiniteScroll doesn't support scrolling in both directions, please choose "
            "one "
            "direction (horizontal or vertical)");
        return;
    }
    if (!_horizontal) {
        // The vertical lap was never settled; only horizontal rows recycle.
        Log::Warning("[Infinite Scroll] only horizontal scrolling recycles its children");
        return;
    }
    // The content must be free to travel past its ends, or the row could not go on without limit.
    s->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
    _content = s->content;
    if (RectTransform* c = _content.get()) {
        _contentSizeFitter = c->GetComponent<engine::ui::ContentSizeFitter>();
        _layoutGroup = c->GetComponent<engine::ui::LayoutGroup>();
    }
    listener_ = s->onValueChanged.Add([this](Vec2 p) { OnScroll(p); });
    ListItems();
    _hasInit = true;
}

void InfiniteScroll::ListItems() {
    items.clear();
    if (RectTransform* c = _content.get())
        for (Node* ch : c->node()->Children())
            if (auto* r = RectTransform::Of(ch)) items.emplace_back(r);
}

void InfiniteScroll::SetNewItems(const std::vector<Node*>& newItems) {
    RectTransform* c = _content.get();
    if (!c) return;
    for (Node* ch : c->node()->Children()) Node::Destroy(ch);
    for (Node* n : newItems)
        if (n) n->SetParent(c->node(), false);
    ListItems();
    // Destroyed children linger until the end of the frame; leave them out.
    std::erase_if(items, [](const Ref<RectTransform>& r) { return !r || r->pendingDestroy(); });
    // New items may be spaced differently, so the next scroll measures again.
    _hasMeasured = false;
}

void InfiniteScroll::OnScroll(Vec2) {
    engine::ui::ScrollRect* s = _scrollRect.get();
    RectTransform* c = _content.get();
    if (!s || !c || !_horizontal) return;
    std::erase_if(items, [](const Ref<RectTransform>& r) { return !r || r->pendingDestroy(); });
    if (items.size() < 2) return;
    // Spacing is read from the first two items. Five children 200 apart give a lap of 1000 and a
    // margin of 500.
    if (!_hasMeasured) {
        _recordOffsetX = std::fabs(items[1]->anchoredPosition().x - items[0]->anchoredPosition().x);
        _disableMarginX = _recordOffsetX * static_cast<float>(items.size()) / 2;
        _hasMeasured = true;
        if (auto* f = _contentSizeFitter.get()) f->SetEnabled(false);
        if (auto* g = _layoutGroup.get()) g->SetEnabled(false);
    }
    if (_recordOffsetX <= 0) return;
    RectTransform* view = RectTransform::Of(node());
    if (!view) return;
    float lap = static_cast<float>(items.size()) * _recordOffsetX;
    // With that lap and threshold 0, a child at x = 520 moves by -1000 to -480, coming in on the
    // other side. The loop walks items, not the node's children, because the sibling calls reorder
    // those.
    for (auto& ref : items) {
        RectTransform* item = ref.get();
        // The item's pivot in the scroll view's own space.
        float x = view->UiToLocal(item->LocalToUi().Apply({0, 0})).x;
        if (x > _disableMarginX + threshold) {
            item->SetAnchoredX(item->anchoredPosition().x - lap);
            item->node()->SetAsFirstSibling();
        } else if (x < -_disableMarginX) {
            item->SetAnchoredX(item->anchoredPosition().x + lap);
            item->node()->SetAsLastSibling();
        }
    }
}

}  // namespace game::common
