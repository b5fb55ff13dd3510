#pragma once
// One number label over a picture region: a world-space text whose box (world units) is the
// label's size and whose node's position places it.
#include "engine/ui/WorldText.h"

namespace game::prep {

class NumberLabel : public engine::ui::WorldText {
public:
    VELMO_CLONEABLE(NumberLabel)
};

}  // namespace game::prep
