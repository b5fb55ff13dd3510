/*
 * Converts content positions to page numbers and back, folds endless page numbers into laps, and
 * decides what a released drag does. The functions work from their arguments alone and keep no
 * state. Content x falls as the page number rises, hence the negated terms. For an endless page,
 * WrapEndless splits off the lap and EndlessOffset turns it into the offset that PositionOfPage
 * adds.
 */
#include "game/common/SnapScroller/ScrollSnapMath.h"

#include <cmath>

namespace game::common {

float ScrollSnapMath::ChildSize(float width, float pageStep) {
    return std::trunc(width) * (pageStep == 0 ? 3.0f : pageStep);
}

int ScrollSnapMath::PageOfPosition(float scrollStartPosition, float x, float childSize) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(childSize > 0)) return 0;
    double v = (static_cast<double>(scrollStartPosition) - x) / childSize;
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(v));
}

float ScrollSnapMath::PositionOfPage(int page, float scrollStartPosition, float childSize, float offset) {
    return -page * childSize + scrollStartPosition + offset;
}

float ScrollSnapMath::EndlessOffset(const WrappedPage& wrapped, int count, float childSize) {
    return -static_cast<float>(wrapped.signedWindow) * count * childSize;
}

WrappedPage ScrollSnapMath::WrapEndless(int value, int count) {
    WrappedPage w;
    if (count <= 0) return w;
    // Rounds down below zero too, which keeps page within 0 to count - 1. With count 5, value 7
    // gives lap 1 and page 2, -1 gives lap -1 and page 4, and -5 gives lap -1 and page 0.
    int lap = value >= 0 ? value / count : -((-value + count - 1) / count);
    w.signedWindow = lap;
    w.window = lap < 0 ? -lap : lap;
    w.page = value - lap * count;
    return w;
}

float ScrollSnapMath::NormalizedPosition(int page, int count) {
    // One page has nowhere to scroll; dividing by count - 1 would give NaN.
    if (count <= 1) return 0;
    return static_cast<float>(page) / static_cast<float>(count - 1);
}

int ScrollSnapMath::HalfVisibleItems(float maskSize, float childSize, float maskBuffer) {
    float step = childSize * maskBuffer;
    if (!(step > 0)) return 0;
    float ratio = maskSize / step;
    if (!std::isfinite(ratio)) return 0;
    // The integer division drops an odd item: a ratio of 2.5 rounds to 3 and yields 1 page on
    // either side.
    return static_cast<int>(std::round(ratio)) / 2;
}

bool ScrollSnapMath::IsSlowRelease(float velocityX, int velocityThreshold) {
    if (std::fabs(velocityX) <= kVelocityDeadZone) return false;
    float t = static_cast<float>(velocityThreshold);
    return (velocityX > 0 && velocityX < t) || (velocityX < 0 && velocityX > -t);
}

SnapReleaseDecision ScrollSnapMath::DecideRelease(const SnapSwipeSettings& s, float distance, float dx,
                                                  float childSize, float width) {
    SnapReleaseDecision d;
    float threshold = static_cast<float>(s.fastSwipeThreshold);
    if (s.useHardSwipe) {
        d.stopVelocity = true;
        if (distance > threshold)
            d.action = dx > 0 ? SnapRelease::NextPage : SnapRelease::PreviousPage;
        else
            d.action = SnapRelease::ClosestPage;
    } else if (s.useFastSwipe && distance >= threshold && distance < width) {
        d.stopVelocity = true;
        // A short flick turns the page, while a longer drag goes by position. With a step of 900,
        // dx 200 asks for the next page and dx 400 for the closest.
        if (dx > 0)
            d.action = dx > childSize / 3 ? SnapRelease::ClosestPage : SnapRelease::NextPage;
        else
            d.action = dx < -childSize / 3 ? SnapRelease::ClosestPage : SnapRelease::PreviousPage;
    }
    return d;
}

}  // namespace game::common
