#pragma once
// One page of the promo carousel. Pages are made from templates, so they are cloneable.
#include "engine/core/Component.h"
#include "game/model/PromoPageType.h"

namespace game::menu {

class PromoPageBase : public engine::Component {
public:
    VELMO_CLONEABLE(PromoPageBase)
    model::PromoPageType type = model::PromoPageType::None;
};

}  // namespace game::menu
