#pragma once
// One step of the time-lapse replay: a fill or stroke as it happened, or (isReverse) an undo that
// returned the layer to tap.
#include "game/coloring/FreeModeTap.h"

namespace game::coloring {

struct UserAction {
    FreeModeTap tap;
    bool isReverse = false;

    bool operator==(const UserAction&) const = default;
};

}  // namespace game::coloring
