#pragma once
// Puts its window's kind on the back-key stack while its node is active.
#include "engine/core/Component.h"
#include "game/common/UIObjectType.h"

namespace game::common {

class NativeBackObjectUI : public engine::Component {
public:
    VELMO_CLONEABLE(NativeBackObjectUI)

    UIObjectType objectType = UIObjectType::None;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::common
