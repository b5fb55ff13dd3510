#pragma once
// Puts its window's kind on the back-key stack while its node is active.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/common/UIObjectType.h"

namespace game::common {

class NativeBackObjectUI : public engine::Component {
public:
    VELMO_CLONEABLE(NativeBackObjectUI)

    UIObjectType objectType = UIObjectType::None;

    void OnEnable() override;
    void OnDisable() override;

    // Order of activation, so a stack rebuilt from the open windows keeps their order.
    uint64_t enabledOrder() const { return enabledOrder_; }

private:
    uint64_t enabledOrder_ = 0;
    static inline uint64_t nextOrder_ = 1;
};

}  // namespace game::common
