/*
 * Adds timed paging and endless-row setup to the base scroller; the timer turns pages through the
 * same NextScreen the buttons use.
 */
#include "game/common/SnapScroller/HorizontalScrollSnap.h"

#include "engine/core/Node.h"

namespace game::common {

void HorizontalScrollSnap::Awake() {
    if (!infiniteScroll) infiniteScroll = GetComponent<InfiniteScroll>();
    ScrollSnapBase::Awake();
}

void HorizontalScrollSnap::InitInfiniteScroll() {
    if (InfiniteScroll* s = infiniteScroll.get()) s->Init();
}

void HorizontalScrollSnap::StartAutoScrollingPages() {
    // Stopping first keeps a second call from leaving two timers running.
    StopAutoScrollingPages();
    if (!isActiveAndEnabled()) return;
    autoPaging_ = StartRoutine(AutoScrollingPages());
}

void HorizontalScrollSnap::StopAutoScrollingPages() {
    if (autoPaging_.Valid()) StopRoutine(autoPaging_);
    autoPaging_ = {};
}

engine::Routine HorizontalScrollSnap::AutoScrollingPages() {
    for (;;) {
        co_await engine::Wait::Seconds(_timeBetweenPagesSwiping);
        if (!_pointerDown) NextScreen();
    }
}

void HorizontalScrollSnap::UpdateAfterPromoPageRemoved() {
    ResetScrollPosition();
    InitialiseChildObjectsFromScene();
    // DistributePages recounts _screens, which the clamp below needs: with index 2 of three pages
    // open and one removed, _screens is 2 and page 1 is selected.
    DistributePages();
    if (MaskArea) UpdateVisible();
    if (_currentPage > _screens - 1) SetCurrentPage(_screens - 1);
    SetScrollContainerPosition();
}

}  // namespace game::common
