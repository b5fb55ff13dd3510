#pragma once
// The wrapping snap scroller: Next on the last page goes back to the first; with an InfiniteScroll
// on the same node it pages endlessly. It can also page by itself at a steady interval.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/SnapScroller/InfiniteScroll.h"
#include "game/common/SnapScroller/ScrollSnapBase.h"

namespace game::common {

class HorizontalScrollSnap : public ScrollSnapBase {
public:
    engine::Ref<InfiniteScroll> infiniteScroll;

    void InitInfiniteScroll();
    void SetTimeBetweenPagesSwiping(float seconds) { _timeBetweenPagesSwiping = seconds; }
    float TimeBetweenPagesSwiping() const { return _timeBetweenPagesSwiping; }
    // Pages on every interval until the scroller is disabled; a held pointer skips a turn.
    void StartAutoScrollingPages();
    void StopAutoScrollingPages();
    void UpdateAfterPromoPageRemoved();

    void Awake() override;

protected:
    void OnNextPastLastPage() override { GoToScreen(0); }

private:
    engine::Routine AutoScrollingPages();

    float _timeBetweenPagesSwiping = 1;
    engine::RoutineHandle autoPaging_;
};

}  // namespace game::common
