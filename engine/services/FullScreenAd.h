#pragma once
// A loaded interstitial or rewarded ad. Single use: once shown it cannot be shown again. Its
// events arrive on a later frame on the main thread.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace engine {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Interstitials never call onReward.
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
    // No event arrives after this.
    virtual void Destroy() = 0;
    virtual std::string AdSourceName() const = 0;

    Event<> onOpened;
    Event<> onClosed;
    Event<const AdError&> onFailedToOpen;
    Event<const AdValue&> onPaid;
};

}  // namespace engine
