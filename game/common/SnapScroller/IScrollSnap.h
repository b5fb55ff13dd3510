#pragma once
// What a scrollbar needs of a snap scroller to drive it.

namespace game::common {

class IScrollSnap {
public:
    virtual ~IScrollSnap() = default;
    virtual void ChangePage(int page) = 0;
    virtual void SetLerp(bool value) = 0;
    // Recomputes the page under the content before answering.
    virtual int CurrentPage() = 0;
    virtual void StartScreenChange() = 0;
};

}  // namespace game::common
