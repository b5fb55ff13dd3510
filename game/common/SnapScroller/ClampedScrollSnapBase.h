#pragma once
// The snap scroller that stops at both ends: Next on the last page and Previous on the first do
// nothing, and it never pages endlessly.
#include "game/common/SnapScroller/ScrollSnapBase.h"

namespace game::common {

class ClampedScrollSnapBase : public ScrollSnapBase {
protected:
    bool AllowsEndless() const override { return false; }
};

}  // namespace game::common
