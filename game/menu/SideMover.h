#pragma once
// Shifts its rectangle sideways by xOffset on tablets (slim or wide), once, on its first frame.
#include "engine/core/Component.h"

namespace game::menu {

class SideMover : public engine::Component {
public:
    bool needMoveLeftOnTabletWide = false;
    bool needMoveRightOnTabletWide = false;
    float xOffset = 0;

    void Start() override;
};

}  // namespace game::menu
