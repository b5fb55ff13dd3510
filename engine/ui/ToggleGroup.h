#pragma once
// At most one toggle of the group is on; with allowSwitchOff false, the one that is on stays on
// when clicked.
#include "engine/core/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    VELMO_CLONEABLE(ToggleGroup)
    bool allowSwitchOff = false;
};

}  // namespace engine::ui
