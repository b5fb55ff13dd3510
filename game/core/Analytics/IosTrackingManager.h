#pragma once
// The tracking-authorisation step of another platform. This build never needs it: the request
// answers at once.
#include <functional>

#include "engine/core/Component.h"

namespace game::core {

class IosTrackingManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Tracking] ";

    bool NeedRequest() const { return false; }
    void RequestAuthorizationTracking(std::function<void()> onRequestCompleted);
};

}  // namespace game::core
