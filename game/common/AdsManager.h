#pragma once
// The ads facade. Start-up needs only its start after the consent flow; the formats join this class
// with their own work.
#include "engine/core/Component.h"

namespace game::common {

class AdsManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Ads] ";
    bool isInitialized = false;

    void Init();
};

}  // namespace game::common
