#pragma once
// Analytics start after the consent flow: the dependency check of the analytics back-end. Events
// join this class with their own work.
#include "engine/core/Component.h"

namespace game::common {

class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Firebase] ";
    bool isReady = false;

    void Init();
};

}  // namespace game::common
