#pragma once
// The carousel's main page: no behaviour of its own.
#include "game/menu/PromoPageBase.h"

namespace game::menu {

class PromoPageMain : public PromoPageBase {
public:
    VELMO_CLONEABLE(PromoPageMain)
    PromoPageMain() { type = model::PromoPageType::Main; }
};

}  // namespace game::menu
