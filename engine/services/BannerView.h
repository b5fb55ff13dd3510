#pragma once
// An adaptive banner of the full screen width anchored at the bottom. Shown by default once
// loaded; events arrive on a later frame on the main thread.
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual const std::string& unitId() const = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual int HeightInPixels() const = 0;
    virtual bool loaded() const = 0;
    virtual bool visible() const = 0;  // loaded, not hidden, not destroyed
    virtual bool destroyed() const = 0;

    Event<> onLoaded;
    Event<const AdError&> onLoadFailed;
    Event<const AdValue&> onPaid;
};

}  // namespace engine
