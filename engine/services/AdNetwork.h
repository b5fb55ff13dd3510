#pragma once
// The ad network as the game sees it: request configuration, initialisation, interstitial and
// rewarded loads and the bottom banner. Every callback arrives on a later frame on the main
// thread, never inside the call.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"

namespace engine {

class AdNetwork {
public:
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    // Exactly one of ad and error is set.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdNetwork() = default;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(InitCallback done) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;

    // A full-screen ad came up over the app / went away (closed or failed).
    Event<AdFormat> onFullScreenShown;
    Event<AdFormat> onFullScreenClosed;
};

}  // namespace engine
