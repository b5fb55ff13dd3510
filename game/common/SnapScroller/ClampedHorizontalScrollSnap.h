#pragma once
// The horizontal clamped snap scroller (sub-palette strips, the two profile pages).
#include "game/common/SnapScroller/ClampedScrollSnapBase.h"

namespace game::common {

class ClampedHorizontalScrollSnap : public ClampedScrollSnapBase {};

}  // namespace game::common
