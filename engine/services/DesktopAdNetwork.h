#pragma once
// The desktop's ad network: always the scripted network underneath, with the outcomes of a preset
// (DeviceServicesConfig "adsPreset") and a "test ad" panel for interstitials and rewarded ads.
// The panel counts down testAdSeconds; an interstitial can be closed once the count is over, a
// rewarded ad earns its reward at the end of the count and can be closed at any time (closing
// early forfeits the reward). The close button is the top-right square or the back key. While the
// panel is up it captures the input, so the app behind it sees neither taps nor the back key.
// Headless, nobody clicks: the panel closes itself when the count ends.
#include <memory>

#include "engine/core/Math.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class Image;

class DesktopAdNetwork : public ScriptedAdNetwork {
public:
    struct Panel {
        bool visible = false;
        AdFormat format = AdFormat::Interstitial;
        double secondsLeft = 0;
        bool closeEnabled = false;
        bool rewardEarned = false;
    };

    DesktopAdNetwork(const ServicesSettings& settings, bool autoClose);
    ~DesktopAdNetwork() override;

    Panel panel() const;
    // Screen pixels, top-left origin.
    Rect CloseButtonRect() const;
    // Empty when no banner is visible.
    Rect BannerRect() const;
    // Draws the panel and the banner bar over a finished frame.
    void Draw(Image& frame) const;

protected:
    void OnPanelOpened(ScriptedAd& ad) override;
    void OnPanelClosed(ScriptedAd& ad) override;

private:
    void Tick();

    double seconds_;
    bool autoClose_;
    bool closeEarly_;
    std::shared_ptr<ScriptedAd> panelAd_;
    double openedAt_ = 0;
};

}  // namespace engine
