#pragma once
// A paged horizontal scroller on a scroll view: the content's children are the pages, each as wide
// as the scroller. It follows drags freely and snaps to whole pages when released, by swipe rules
// or by the closest page; pagination toggles and previous and next buttons follow the page.
// Variants decide what happens past the last page.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/SnapScroller/IScrollSnap.h"

namespace game::common {

class ScrollSnapBase : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
public:
    ScrollSnapBase() = default;
    // Not cloneable: the clone would share the listeners and the scrollbar link.
    ScrollSnapBase(const ScrollSnapBase&) = delete;

    // Scene settings.
    int StartingScreen = 0;
    float PageStep = 1;                    // 0 stands for 3
    engine::Ref<engine::Node> Pagination;  // children carry one toggle per page
    engine::Ref<engine::ui::Button> PrevButton;
    engine::Ref<engine::ui::Button> NextButton;
    float transitionSpeed = 7.5f;
    bool UseHardSwipe = false;
    bool UseFastSwipe = false;
    int FastSwipeThreshold = 100;
    int SwipeVelocityThreshold = 100;
    bool UseLockDistance = false;
    int LockScrollingDistance = 100;
    bool UseTimeScale = true;
    engine::Ref<engine::ui::RectTransform> MaskArea;  // when set, only pages near the current one are active
    float MaskBuffer = 1;
    bool JumpOnEnable = false;
    bool RestartOnEnable = false;
    bool UseParentTransform = true;
    std::vector<engine::Ref<engine::Node>>
        ChildObjects;  // page templates, or the pages read from the content

    engine::Event<> OnSelectionChangeStartEvent;
    engine::Event<int> OnSelectionPageChangedEvent;
    engine::Event<int> OnSelectionChangeEndEvent;
    // A drag of the pages begins and ends.
    engine::Event<> OnBeginDragEvent;
    engine::Event<> OnEndDragEvent;
    // Pointer down and up on the scroller; either may be empty.
    std::function<void()> OnTuchScroll;
    std::function<void()> OnReleaseScroll;

    void GoToScreen(int page);
    virtual void ChangePage(int page) { GoToScreen(page); }
    virtual void NextScreen();
    virtual void PreviousScreen();
    virtual void SetLerp(bool value) { _lerp = value; }
    virtual void StartScreenChange();

    int CurrentPage() const { return _currentPage; }
    int PreviousPage() const { return _previousPage; }
    int Screens() const { return _screens; }
    engine::Node* CurrentPageObject() const;
    engine::ui::RectTransform* ScreensContainer() const { return _screensContainer.get(); }
    engine::ui::ScrollRect* ScrollRect() const { return _scroll_rect.get(); }
    bool IsSnapping() const { return _lerp; }
    bool IsEndless() const { return _isInfinate; }
    // The page step in units, as of the last layout.
    float ChildSize() const { return _childSize; }
    // The scrollbar's view of this scroller.
    IScrollSnap& AsScrollSnap() { return link_; }

    void AddChild(engine::Node* page, bool worldPositionStays = false);
    // The page taken out, or null for an index outside the pages.
    engine::Node* RemoveChild(int index, bool worldPositionStays = false);
    std::vector<engine::Node*> RemoveAllChildren(bool worldPositionStays = false);

    // Editor checks: the scroll view must scroll one way; out-of-range settings are put right.
    void OnValidate();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    // Endless paging needs an InfiniteScroll and a variant that allows it.
    virtual bool AllowsEndless() const { return true; }
    // Next on the last page of a scroller that is not endless.
    virtual void OnNextPastLastPage() {}

    void SetCurrentPage(int value);
    int GetPageforPosition(engine::Vec2 pos) const;
    engine::Vec2 GetPositionforPage(int page) const;
    engine::Vec2 ContentPosition() const;
    void SetContentPosition(engine::Vec2 p);
    void ScrollToClosestElement();
    void ScreenChange();
    void OnCurrentScreenChange(int page);
    void ChangeBulletsInfo(int page);
    void ToggleNavigationButtons(int page);
    void UpdateLayout();
    void DistributePages();
    void UpdateVisible();
    void SetScrollContainerPosition();
    void InitialiseChildObjects();
    void InitialiseChildObjectsFromScene();
    void ResetScrollPosition();
    int ContainerChildCount() const;

    engine::Rect panelDimensions;
    engine::Ref<engine::ui::RectTransform> _screensContainer;
    bool _isVertical = false;
    int _screens = 1;
    float _scrollStartPosition = 0;
    float _childSize = 0;
    float _childPos = 0;
    float _maskSize = 0;
    engine::Vec2 _childAnchorPoint{0, 0.5f};
    engine::Ref<engine::ui::ScrollRect> _scroll_rect;
    engine::Vec2 _lerp_target{};
    bool _lerp = false;
    bool _pointerDown = false;
    bool _settled = true;
    engine::Vec2 _startPosition{};
    int _currentPage = 0;
    int _previousPage = 0;
    int _halfNoVisibleItems = 0;
    bool _moveStarted = false;
    bool _isInfinate = false;
    int _infiniteWindow = 0;
    float _infiniteOffset = 0;
    int _bottomItem = 0;
    int _topItem = 0;

private:
    // Answers the scrollbar helper; its CurrentPage re-reads the page under the content.
    class Link : public IScrollSnap {
    public:
        explicit Link(ScrollSnapBase* owner) : owner_(owner) {}
        void ChangePage(int page) override { owner_->ChangePage(page); }
        void SetLerp(bool value) override { owner_->SetLerp(value); }
        int CurrentPage() override;
        void StartScreenChange() override { owner_->StartScreenChange(); }

    private:
        ScrollSnapBase* owner_;
    };
    Link link_{this};
    bool awoken_ = false;
    engine::EventHandlerId prevListener_ = 0, nextListener_ = 0;
};

}  // namespace game::common
