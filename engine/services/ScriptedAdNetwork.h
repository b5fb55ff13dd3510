#pragma once
// An ad network driven by scripts, for tests and the desktop: load outcomes and show outcomes are
// queued per format (with a default when the queue is empty), every call is recorded, and the
// app can be paused and resumed around a full-screen ad as a phone does. Create it with
// std::make_shared: the ads it hands out keep a weak handle to it.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

class ScriptedAd;
class ScriptedBanner;

class ScriptedAdNetwork : public AdNetwork, public std::enable_shared_from_this<ScriptedAdNetwork> {
public:
    struct Call {
        std::string what;  // "configure", "initialize", "load", "show", "destroy", "banner create", ...
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        std::map<std::string, std::string> extras;
    };

    ScriptedAdNetwork();

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(InitCallback done) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    // Scripts.
    void SetInitLatency(double seconds) { initLatency_ = seconds; }
    void SetAdapters(std::vector<AdapterStatus> adapters) { adapters_ = std::move(adapters); }
    void QueueLoad(AdFormat format, AdLoadScript script) { loads_[format].push_back(std::move(script)); }
    void SetDefaultLoad(AdFormat format, AdLoadScript script) { defaultLoad_[format] = std::move(script); }
    void QueueShow(AdFormat format, AdShowScript script) { shows_[format].push_back(std::move(script)); }
    void SetDefaultShow(AdFormat format, AdShowScript script) { defaultShow_[format] = std::move(script); }
    void SetPauseAppAroundFullScreen(bool on) { pauseApp_ = on; }
    bool pauseAppAroundFullScreen() const { return pauseApp_; }
    void SetBannerHeight(int pixels) { bannerHeight_ = pixels; }
    int bannerHeight() const { return bannerHeight_; }
    // Paid event raised after each full-screen ad opens and each banner loads; none when unset.
    void SetPaidValue(std::optional<AdValue> value) { paid_ = std::move(value); }
    void SetAdSourceName(std::string name) { sourceName_ = std::move(name); }

    // The full-screen ad on screen, if any, and the hands of its viewer (Manual scripts; they
    // also work on scripted shows that are still running).
    std::shared_ptr<FullScreenAd> showing() const;
    bool UserCloses();
    bool GrantReward();

    // Recorder.
    const std::vector<Call>& calls() const { return calls_; }
    size_t Count(std::string_view what) const;
    size_t Count(std::string_view what, AdFormat format) const;
    void ClearCalls() { calls_.clear(); }
    const AdRequestConfiguration& requestConfiguration() const { return configuration_; }
    bool initialized() const { return initialized_; }
    // The banner created last (possibly destroyed since).
    std::shared_ptr<BannerView> banner() const { return banner_; }

    // Used by the scripted ads and banners.
    void Record(std::string what, AdFormat format, std::string unitId, std::map<std::string, std::string> extras = {});
    AdLoadScript NextLoad(AdFormat format);
    AdShowScript NextShow(AdFormat format);
    const std::optional<AdValue>& paidValue() const { return paid_; }
    const std::string& adSourceName() const { return sourceName_; }
    void FullScreenOpened(const std::shared_ptr<ScriptedAd>& ad);
    void FullScreenEnded(ScriptedAd* ad);

protected:
    // Hooks for the desktop network's test-ad panel.
    virtual void OnPanelOpened(ScriptedAd& ad) {}
    virtual void OnPanelClosed(ScriptedAd& ad) {}

private:
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done);

    double initLatency_ = 0;
    std::vector<AdapterStatus> adapters_;
    std::map<AdFormat, std::deque<AdLoadScript>> loads_;
    std::map<AdFormat, AdLoadScript> defaultLoad_;
    std::map<AdFormat, std::deque<AdShowScript>> shows_;
    std::map<AdFormat, AdShowScript> defaultShow_;
    bool pauseApp_ = false;
    int bannerHeight_ = 200;
    std::optional<AdValue> paid_;
    std::string sourceName_ = "Scripted";
    std::vector<Call> calls_;
    AdRequestConfiguration configuration_;
    bool initialized_ = false;
    std::weak_ptr<ScriptedAd> showing_;
    std::shared_ptr<BannerView> banner_;
};

}  // namespace engine
