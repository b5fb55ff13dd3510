/*
 * Lays pages side by side in a ScrollRect and brings the content to rest on one of them. Buttons,
 * code and drag releases choose a page and set _lerp_target with _lerp on; Update then glides the
 * content there frame by frame and reports the end. Page and position arithmetic counts from
 * _scrollStartPosition, the content's x when page 0 is in view, so layout has to come before
 * anything that converts between the two. _currentPage is changed through SetCurrentPage, which
 * also refreshes bullets, buttons and masked pages, except when RemoveAllChildren resets it.
 */
#include "game/common/SnapScroller/ScrollSnapBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "game/common/SnapScroller/InfiniteScroll.h"
#include "game/common/SnapScroller/ScrollSnapMath.h"

namespace game::common {

using namespace engine;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

namespace {
constexpr float kSnapDistance = 0.1f;
}

int ScrollSnapBase::Link::CurrentPage() {
    // Asking for the page also stores it, so a change found here updates the bullets and buttons
    // and, outside a glide, raises the page-changed event.
    owner_->SetCurrentPage(owner_->GetPageforPosition(owner_->ContentPosition()));
    return owner_->_currentPage;
}

// ---- creation and lifecycle ----

void ScrollSnapBase::Awake() {
    awoken_ = true;
    _scroll_rect = GetComponent<engine::ui::ScrollRect>();
    if (RectTransform* own = RectTransform::Of(node())) panelDimensions = own->rect();
    if (StartingScreen < 0) StartingScreen = 0;
    if (engine::ui::ScrollRect* s = _scroll_rect.get()) _screensContainer = s->content;
    if (!_screensContainer) {
        Log::Error("[Scroll Snap] the scroll view has no content to hold the pages");
        return;
    }
    // Filled ChildObjects are templates to clone into an empty content; an empty list means the
    // content's own children are the pages.
    if (!ChildObjects.empty())
        InitialiseChildObjects();
    else
        InitialiseChildObjectsFromScene();
    if (auto* b = NextButton.get()) nextListener_ = b->onClick.Add([this] { NextScreen(); });
    if (auto* b = PrevButton.get()) prevListener_ = b->onClick.Add([this] { PreviousScreen(); });
    _isInfinate = AllowsEndless() && GetComponent<InfiniteScroll>() != nullptr;
    OnValidate();
}

void ScrollSnapBase::OnDestroy() {
    if (auto* b = NextButton.get(); b && nextListener_) b->onClick.Remove(nextListener_);
    if (auto* b = PrevButton.get(); b && prevListener_) b->onClick.Remove(prevListener_);
    nextListener_ = prevListener_ = 0;
}

void ScrollSnapBase::InitialiseChildObjects() {
    Node* content = _screensContainer ? _screensContainer->node() : nullptr;
    if (!content) return;
    if (content->childCount() > 0) {
        Log::Error(
            "[Scroll Snap] ScrollRect Content has children, this is not supported when using managed Child "
            "Objects\n Either remove the ScrollRect Content children or clear the ChildObjects array");
        return;
    }
    std::vector<Ref<Node>> pages;
    for (auto& tmpl : ChildObjects) {
        if (!tmpl) continue;
        Node* page = Node::Clone(tmpl.get(), content);
        if (!page) continue;
        if (UseParentTransform) {
            page->SetLocalRotation(content->localRotation());
            page->SetLocalScale(content->localScale());
            page->SetLocalPosition(content->localPosition());
        }
        if (MaskArea) page->SetActive(false);
        pages.emplace_back(page);
    }
    ChildObjects = std::move(pages);
}

void ScrollSnapBase::InitialiseChildObjectsFromScene() {
    ChildObjects.clear();
    Node* content = _screensContainer ? _screensContainer->node() : nullptr;
    if (!content) return;
    for (Node* ch : content->Children()) {
        ChildObjects.emplace_back(ch);
        // Every page is hidden here, so with a mask UpdateVisible has to follow or no page shows.
        if (MaskArea) ch->SetActive(false);
    }
}

void ScrollSnapBase::OnValidate() {
    if (engine::ui::ScrollRect* s = _scroll_rect.get()) {
        if (!s->horizontal && !s->vertical)
            Log::Error(
                "[Scroll Snap] ScrollRect has to have a direction, please select either Horizontal OR "
                "Vertical "
                "with the appropriate control.");
        if (s->horizontal && s->vertical)
            Log::Error(
                "[Scroll Snap] ScrollRect has to be unidirectional, only use either Horizontal or Vertical "
                "on "
                "the ScrollRect, NOT both");
    }
    int count = ContainerChildCount();
    // With four pages a StartingScreen of 7 becomes 3; with no pages it becomes 0.
    StartingScreen = math::Clamp(StartingScreen, 0, count > 0 ? count - 1 : 0);
    if (!(MaskBuffer > 0)) MaskBuffer = 1;
    if (PageStep < 0 || PageStep > 8) PageStep = 9;
}

void ScrollSnapBase::Start() {
    _isVertical = false;
    _childAnchorPoint = {0, 0.5f};
    SetCurrentPage(StartingScreen);
    UpdateLayout();
}

void ScrollSnapBase::OnEnable() {
    if (!_screensContainer) return;
    InitialiseChildObjectsFromScene();
    DistributePages();
    if (MaskArea) UpdateVisible();
    // Either the current page is put back in place at once, or the scroller glides to
    // StartingScreen; the glide happens only with RestartOnEnable set and JumpOnEnable clear.
    if (JumpOnEnable || !RestartOnEnable)
        SetScrollContainerPosition();
    else
        GoToScreen(StartingScreen);
}

void ScrollSnapBase::UpdateLayout() {
    // A glide in progress aims at a position from the old layout, so it is dropped before the
    // pages are placed again.
    _lerp = false;
    DistributePages();
    if (MaskArea) UpdateVisible();
    SetScrollContainerPosition();
}

// ---- layout ----

int ScrollSnapBase::ContainerChildCount() const {
    RectTransform* c = _screensContainer.get();
    return c ? static_cast<int>(c->node()->childCount()) : 0;
}

void ScrollSnapBase::ResetScrollPosition() {
    if (engine::ui::ScrollRect* s = _scroll_rect.get()) s->SetHorizontalNormalizedPosition(0);
}

void ScrollSnapBase::DistributePages() {
    RectTransform* content = _screensContainer.get();
    RectTransform* own = RectTransform::Of(node());
    if (!content || !own) return;
    _screens = ContainerChildCount();
    panelDimensions = own->rect();
    float width = panelDimensions.width, height = panelDimensions.height;
    _childSize = ScrollSnapMath::ChildSize(width, PageStep);
    float lastX = 0;
    int i = 0;
    for (Node* ch : content->node()->Children()) {
        RectTransform* page = RectTransform::Of(ch);
        if (!page) page = ch->AddComponent<RectTransform>();
        // Page i sits at i * _childSize: with a _childSize of 800, three pages go to 0, 800 and
        // 1600, and 1600 becomes the content's right offset below.
        _childPos = static_cast<float>(i) * _childSize;
        page->SetAnchors(_childAnchorPoint, _childAnchorPoint);
        page->SetPivot(_childAnchorPoint);
        page->SetSizeDelta({width, height});
        page->SetAnchoredPosition({_childPos, 0});
        lastX = _childPos;
        ++i;
    }
    content->SetOffsetMax({lastX, 0});
    // Returning to the start here is what lets SetScrollContainerPosition read the position of
    // page 0.
    ResetScrollPosition();
}

void ScrollSnapBase::SetScrollContainerPosition() {
    // Has to be read before the content is moved to the current page; read after, page numbers
    // would count from that page instead of from 0.
    _scrollStartPosition = ContentPosition().x;
    if (engine::ui::ScrollRect* s = _scroll_rect.get())
        s->SetHorizontalNormalizedPosition(ScrollSnapMath::NormalizedPosition(_currentPage, _screens));
    OnCurrentScreenChange(_currentPage);
}

// Uses _screens and _childSize, so DistributePages must have run first. Indexes beyond either end
// are skipped by set, so the window may overhang the row.
void ScrollSnapBase::UpdateVisible() {
    RectTransform* mask = MaskArea.get();
    RectTransform* content = _screensContainer.get();
    if (!mask || !content || _screens == 0) return;
    _maskSize = mask->rect().width;
    _halfNoVisibleItems = ScrollSnapMath::HalfVisibleItems(_maskSize, _childSize, MaskBuffer);
    _bottomItem = _currentPage - _halfNoVisibleItems;
    _topItem = _currentPage + _halfNoVisibleItems;
    Node* container = content->node();
    int count = static_cast<int>(container->childCount());
    auto set = [&](int i, bool on) {
        if (i < 0 || i >= count) return;
        Node* page = container->child(static_cast<size_t>(i));
        if (!page || page->pendingDestroy()) {
            Log::Warning("[Scroll Snap] Failed to setactive child [" + std::to_string(i) + "]");
            return;
        }
        page->SetActive(on);
    };
    // With page 3 current and a half width of 2, pages 1 to 5 are switched on and 0 and 6 off.
    // Pages further out are left as they are.
    for (int i = _bottomItem; i <= _topItem; ++i) set(i, true);
    set(_bottomItem - 1, false);
    set(_topItem + 1, false);
}

// ---- pages ----

Vec2 ScrollSnapBase::ContentPosition() const {
    RectTransform* c = _screensContainer.get();
    return c ? c->anchoredPosition() : Vec2{};
}

void ScrollSnapBase::SetContentPosition(Vec2 p) {
    if (RectTransform* c = _screensContainer.get()) c->SetAnchoredPosition(p);
}

int ScrollSnapBase::GetPageforPosition(Vec2 pos) const {
    // No page count goes in, so on an endless row the result can lie past the last page;
    // SetCurrentPage wraps it.
    return ScrollSnapMath::PageOfPosition(_scrollStartPosition, pos.x, _childSize);
}

Vec2 ScrollSnapBase::GetPositionforPage(int page) const {
    float offset = _isInfinate ? _infiniteOffset : 0;
    return {ScrollSnapMath::PositionOfPage(page, _scrollStartPosition, _childSize, offset),
            ContentPosition().y};
}

void ScrollSnapBase::SetCurrentPage(int value) {
    int count = ContainerChildCount();
    // Window and offset are stored even when the page turns out unchanged, since
    // GetPositionforPage needs the offset; callers therefore work out _lerp_target after this
    // call.
    if (_isInfinate && count > 0) {
        WrappedPage w = ScrollSnapMath::WrapEndless(value, count);
        _infiniteWindow = w.window;
        _infiniteOffset = ScrollSnapMath::EndlessOffset(w, count, _childSize);
        value = w.page;
    }
    if (count == 0) value = 0;
    // A number out of range or equal to the current page is dropped without events: with three
    // pages, 3 and -1 do nothing on a row that is not endless.
    bool inRange = (value >= 0 && value < count) || (value == 0 && count == 0);
    if (value == _currentPage || !inRange) return;
    _previousPage = _currentPage;
    _currentPage = value;
    if (MaskArea) UpdateVisible();
    // While _lerp is on the event is held back; GoToScreen, NextScreen and PreviousScreen raise it
    // themselves, once, and pages passed on the way stay silent.
    if (!_lerp) ScreenChange();
    OnCurrentScreenChange(_currentPage);
}

Node* ScrollSnapBase::CurrentPageObject() const {
    RectTransform* c = _screensContainer.get();
    if (!c || _currentPage < 0 || _currentPage >= static_cast<int>(c->node()->childCount())) return nullptr;
    return c->node()->child(static_cast<size_t>(_currentPage));
}

void ScrollSnapBase::ScreenChange() {
    OnSelectionPageChangedEvent.Invoke(_currentPage);
}

void ScrollSnapBase::StartScreenChange() {
    // _moveStarted stays set until the glide ends, so one drag and the snap after it raise a
    // single start event.
    if (_moveStarted) return;
    _moveStarted = true;
    OnSelectionChangeStartEvent.Invoke();
}

void ScrollSnapBase::GoToScreen(int page) {
    if (page < 0 || page > _screens - 1) return;
    if (!_lerp) StartScreenChange();
    // _lerp goes up before SetCurrentPage, which would otherwise raise the same page-changed event
    // that ScreenChange raises below. That event comes even when the page is already current.
    _lerp = true;
    SetCurrentPage(page);
    _lerp_target = GetPositionforPage(_currentPage);
    ScreenChange();
}

void ScrollSnapBase::NextScreen() {
    if (_currentPage < _screens - 1 || _isInfinate) {
        if (!_lerp) StartScreenChange();
        _lerp = true;
        // An endless row counts on from the page under the content rather than from the wrapped
        // _currentPage: at index 2 of three pages it asks for 3, and SetCurrentPage turns that
        // into a page and a window.
        SetCurrentPage(_isInfinate ? GetPageforPosition(ContentPosition()) + 1 : _currentPage + 1);
        _lerp_target = GetPositionforPage(_currentPage);
        ScreenChange();
    } else {
        OnNextPastLastPage();
    }
}

void ScrollSnapBase::PreviousScreen() {
    if (_currentPage > 0 || _isInfinate) {
        if (!_lerp) StartScreenChange();
        _lerp = true;
        SetCurrentPage(_isInfinate ? GetPageforPosition(ContentPosition()) - 1 : _currentPage - 1);
        _lerp_target = GetPositionforPage(_currentPage);
        ScreenChange();
    }
}

void ScrollSnapBase::ScrollToClosestElement() {
    _lerp = true;
    // A snap fights the scroll view's own inertia otherwise.
    if (engine::ui::ScrollRect* s = _scroll_rect.get()) s->StopMovement();
    SetCurrentPage(GetPageforPosition(ContentPosition()));
    _lerp_target = GetPositionforPage(_currentPage);
    // SetCurrentPage returns early when the page is unchanged, so bullets and buttons are
    // refreshed here in any case.
    OnCurrentScreenChange(_currentPage);
}

void ScrollSnapBase::OnCurrentScreenChange(int page) {
    ChangeBulletsInfo(page);
    ToggleNavigationButtons(page);
}

void ScrollSnapBase::ChangeBulletsInfo(int page) {
    Node* p = Pagination.get();
    if (!p) return;
    for (size_t i = 0; i < p->childCount(); ++i)
        if (auto* t = p->child(i)->GetComponent<engine::ui::Toggle>())
            t->SetIsOn(static_cast<int>(i) == page);
}

void ScrollSnapBase::ToggleNavigationButtons(int page) {
    int count = ContainerChildCount();
    if (auto* b = PrevButton.get()) b->SetInteractable(page > 0);
    if (auto* b = NextButton.get()) b->SetInteractable(page < count - 1);
}

// ---- the set of pages ----

void ScrollSnapBase::AddChild(Node* page, bool worldPositionStays) {
    RectTransform* content = _screensContainer.get();
    if (!page || !content) return;
    ResetScrollPosition();
    page->SetParent(content->node(), worldPositionStays);
    InitialiseChildObjectsFromScene();
    DistributePages();
    if (MaskArea) UpdateVisible();
    SetScrollContainerPosition();
}

Node* ScrollSnapBase::RemoveChild(int index, bool worldPositionStays) {
    RectTransform* content = _screensContainer.get();
    if (!content || index < 0 || index >= ContainerChildCount()) return nullptr;
    ResetScrollPosition();
    Node* removed = content->node()->child(static_cast<size_t>(index));
    removed->SetParent(nullptr, worldPositionStays);
    InitialiseChildObjectsFromScene();
    DistributePages();
    if (MaskArea) UpdateVisible();
    if (_currentPage > _screens - 1) SetCurrentPage(_screens - 1);
    SetScrollContainerPosition();
    return removed;
}

std::vector<Node*> ScrollSnapBase::RemoveAllChildren(bool worldPositionStays) {
    std::vector<Node*> removed;
    RectTransform* content = _screensContainer.get();
    if (!content) return removed;
    // Going from the end keeps the lower indexes valid while children are detached; the returned
    // list is therefore last page first.
    for (int i = ContainerChildCount() - 1; i >= 0; --i) {
        Node* ch = content->node()->child(static_cast<size_t>(i));
        ch->SetParent(nullptr, worldPositionStays);
        removed.push_back(ch);
    }
    ResetScrollPosition();
    _previousPage = _currentPage;
    _currentPage = 0;
    InitialiseChildObjectsFromScene();
    DistributePages();
    if (MaskArea) UpdateVisible();
    return removed;
}

// ---- per frame ----

void ScrollSnapBase::Update() {
    engine::ui::ScrollRect* scroll = _scroll_rect.get();
    RectTransform* own = RectTransform::Of(node());
    if (!scroll || !_screensContainer || !own) return;
    Rect r = own->rect();
    if (r.width != panelDimensions.width || r.height != panelDimensions.height) UpdateLayout();

    Vec2 velocity = scroll->velocity();
    if (!_lerp && velocity == Vec2{}) {
        float x = ContentPosition().x;
        float onPage = ScrollSnapMath::PositionOfPage(GetPageforPosition(ContentPosition()),
                                                      _scrollStartPosition, _childSize);
        // _settled, set when a glide ends and cleared by a drag, keeps a finished row from
        // snapping again.
        if (!_settled && !_pointerDown && x != onPage) ScrollToClosestElement();
        return;
    }
    if (_lerp) {
        float dt = static_cast<float>(UseTimeScale ? Time::Delta() : Time::UnscaledDelta());
        // Each frame covers a share of what is left. With transitionSpeed 8 and a 0.02 s frame t
        // is 0.16, so 100 units become 84. The cap at 1 stops a long frame from overshooting.
        float t = std::min(1.0f, transitionSpeed * dt);
        Vec2 pos = Vec2::Lerp(ContentPosition(), _lerp_target, t);
        // A share of the remainder never quite reaches the target, so the last 0.1 is jumped.
        if (Vec2::Distance(pos, _lerp_target) < kSnapDistance) {
            pos = _lerp_target;
            _lerp = false;
            SetContentPosition(pos);
            OnSelectionChangeEndEvent.Invoke(_currentPage);
            _settled = true;
            _moveStarted = false;
        } else {
            SetContentPosition(pos);
        }
    }
    // During a glide this makes _currentPage follow the content, while _lerp_target keeps the
    // destination.
    SetCurrentPage(GetPageforPosition(ContentPosition()));
    velocity = scroll->velocity();
    // After a release the row coasts until it is slow enough to snap; speeds within the dead zone
    // are left to the check for rest above.
    if (!_pointerDown && std::fabs(velocity.x) > ScrollSnapMath::kVelocityDeadZone &&
        ScrollSnapMath::IsSlowRelease(velocity.x, SwipeVelocityThreshold))
        ScrollToClosestElement();
}

// ---- pointer ----

void ScrollSnapBase::OnBeginDrag(PointerEventData&) {
    _pointerDown = true;
    _settled = false;
    StartScreenChange();
    _startPosition = ContentPosition();
    OnBeginDragEvent.Invoke();
}

void ScrollSnapBase::OnDrag(PointerEventData&) {
    // Moving the pointer cancels a glide, so Update does not pull against the drag.
    _lerp = false;
    engine::ui::ScrollRect* scroll = _scroll_rect.get();
    if (UseLockDistance && scroll && scroll->enabled() &&
        Vec2::Distance(_startPosition, ContentPosition()) > static_cast<float>(LockScrollingDistance)) {
        scroll->StopMovement();
        // Switching the view off ends the movement for the rest of this drag; OnEndDrag switches
        // it back on.
        scroll->SetEnabled(false);
    }
}

void ScrollSnapBase::OnEndDrag(PointerEventData&) {
    _pointerDown = false;
    OnEndDragEvent.Invoke();
    engine::ui::ScrollRect* scroll = _scroll_rect.get();
    if (!scroll) return;
    if (UseLockDistance) scroll->SetEnabled(true);
    if (!scroll->horizontal) return;
    Vec2 pos = ContentPosition();
    float distance = Vec2::Distance(_startPosition, pos);
    // Positive when the content has moved left: from 0 to -300 gives dx 300 and distance 300.
    float dx = _startPosition.x - pos.x;
    SnapSwipeSettings s{UseHardSwipe, UseFastSwipe, FastSwipeThreshold};
    SnapReleaseDecision d = ScrollSnapMath::DecideRelease(s, distance, dx, _childSize, panelDimensions.width);
    if (d.stopVelocity) scroll->SetVelocity({});
    switch (d.action) {
        case SnapRelease::NextPage:
            NextScreen();
            break;
        case SnapRelease::PreviousPage:
            PreviousScreen();
            break;
        case SnapRelease::ClosestPage:
            ScrollToClosestElement();
            break;
        // No glide starts now; Update snaps the row later, once it slows down or stops.
        case SnapRelease::Settle:
            break;
    }
}

void ScrollSnapBase::OnPointerDown(PointerEventData&) {
    if (OnTuchScroll) OnTuchScroll();
}

void ScrollSnapBase::OnPointerUp(PointerEventData&) {
    if (OnReleaseScroll) OnReleaseScroll();
}

}  // namespace game::common
