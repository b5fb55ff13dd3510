#pragma once
// Page arithmetic of the snap scrollers, free of the UI so it can be checked on its own.
// Positions are the content's local x; pages lie to the left of the start position, one step apart.

namespace game::common {

// What a drag's release asks of the scroller.
enum class SnapRelease { Settle, NextPage, PreviousPage, ClosestPage };

struct SnapReleaseDecision {
    SnapRelease action = SnapRelease::Settle;
    bool stopVelocity = false;
};

struct SnapSwipeSettings {
    bool useHardSwipe = false;
    bool useFastSwipe = false;
    int fastSwipeThreshold = 100;
};

// A page index of the endless scroller folded into the page range, with the lap it came from.
struct WrappedPage {
    int page = 0;
    int window = 0;        // laps away from the first, always positive
    int signedWindow = 0;  // the same, negative on the left of page 0
};

class ScrollSnapMath {
public:
    // Page step: the whole-number width times the page step (0 stands for 3).
    static float ChildSize(float width, float pageStep);
    // Page under content position x; exact halves go to the even page.
    static int PageOfPosition(float scrollStartPosition, float x, float childSize);
    // Content position that shows page; offset shifts it by whole laps in endless mode.
    static float PositionOfPage(int page, float scrollStartPosition, float childSize, float offset = 0);
    // Content shift of the lap an endless page lies in.
    static float EndlessOffset(const WrappedPage& wrapped, int count, float childSize);
    static WrappedPage WrapEndless(int value, int count);
    // Normalised scroll position of a page; one page or none is 0.
    static float NormalizedPosition(int page, int count);
    // Pages kept active either side of the current one; halves of the ratio go away from zero.
    static int HalfVisibleItems(float maskSize, float childSize, float maskBuffer);
    // A release between the dead zone and the threshold is slow enough to snap to the closest page.
    static bool IsSlowRelease(float velocityX, int velocityThreshold);
    static constexpr float kVelocityDeadZone = 0.01f;
    // distance: how far the content moved since the drag began; dx: start x minus current x.
    static SnapReleaseDecision DecideRelease(const SnapSwipeSettings& s, float distance, float dx,
                                             float childSize, float width);
};

}  // namespace game::common
