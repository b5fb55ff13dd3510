/*
 * Simulates an ad network in memory. Requests are recorded at once, while load and initialize
 * results go through ServiceQueue after their scripted latency. Loaded ads hold a weak handle back
 * to the network, from which they take their show script and to which they report opening and
 * ending; those reports drive the app pause, the panel hooks and the full-screen events.
 */
#include "engine/services/ScriptedAdNetwork.h"

#include "engine/core/App.h"
#include "engine/services/ScriptedAd.h"
#include "engine/services/ScriptedBanner.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

// Loads get no default here, because NextLoad falls back to a fill by itself.
ScriptedAdNetwork::ScriptedAdNetwork() {
    adapters_ = {{"Scripted", true, "Ready"}};
    defaultShow_[AdFormat::Interstitial] = AdShowScript::Close(0);
    defaultShow_[AdFormat::Rewarded] = AdShowScript::RewardThenClose(0, 0);
}

void ScriptedAdNetwork::Record(std::string what, AdFormat format, std::string unitId,
                               std::map<std::string, std::string> extras) {
    calls_.push_back({std::move(what), format, std::move(unitId), std::move(extras)});
}

size_t ScriptedAdNetwork::Count(std::string_view what) const {
    size_t n = 0;
    for (auto& c : calls_) n += c.what == what;
    return n;
}

size_t ScriptedAdNetwork::Count(std::string_view what, AdFormat format) const {
    size_t n = 0;
    for (auto& c : calls_) n += c.what == what && c.format == format;
    return n;
}

// A queued script is used once, while the default serves again and again. With one failing script
// queued and no default set, the first load fails and the second fills.
AdLoadScript ScriptedAdNetwork::NextLoad(AdFormat format) {
    auto& q = loads_[format];
    if (q.empty()) {
        auto it = defaultLoad_.find(format);
        return it == defaultLoad_.end() ? AdLoadScript::Fill() : it->second;
    }
    AdLoadScript s = q.front();
    q.pop_front();
    return s;
}

// Follows the same order as NextLoad, ending in an immediate close for a format without a default.
AdShowScript ScriptedAdNetwork::NextShow(AdFormat format) {
    auto& q = shows_[format];
    if (q.empty()) {
        auto it = defaultShow_.find(format);
        return it == defaultShow_.end() ? AdShowScript::Close(0) : it->second;
    }
    AdShowScript s = q.front();
    q.pop_front();
    return s;
}

void ScriptedAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    configuration_ = configuration;
    // Configure and initialize belong to no format, so they are recorded as Banner with an empty
    // unit id, and a per-format Count finds them there.
    Record("configure", AdFormat::Banner, "");
}

void ScriptedAdNetwork::Initialize(InitCallback done) {
    Record("initialize", AdFormat::Banner, "");
    std::weak_ptr<ScriptedAdNetwork> weak = weak_from_this();
    // The adapter list is copied now, so a later SetAdapters does not change this result. The
    // callback runs even if the network is gone by then; only the initialized flag is skipped.
    ServiceQueue::Post(
        [weak, adapters = adapters_, done = std::move(done)] {
            if (auto self = weak.lock()) self->initialized_ = true;
            if (done) done(adapters);
        },
        initLatency_);
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    Record("load", format, unitId, request.extras);
    // The script is taken at the call, not when the latency ends, so loads match queued scripts in
    // call order even when a later one finishes first.
    AdLoadScript s = NextLoad(format);
    std::weak_ptr<ScriptedAdNetwork> weak = weak_from_this();
    ServiceQueue::Post(
        [weak, format, unitId, s, done = std::move(done)] {
            // A load without a callback is still recorded and still uses up a script, but creates
            // no ad.
            if (!done) return;
            if (s.fill)
                done(std::make_shared<ScriptedAd>(weak, format, unitId), std::nullopt);
            else
                done(nullptr, s.error);
        },
        s.latency);
}

void ScriptedAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    Load(AdFormat::Interstitial, unitId, request, std::move(done));
}

void ScriptedAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    Load(AdFormat::Rewarded, unitId, request, std::move(done));
}

std::shared_ptr<BannerView> ScriptedAdNetwork::CreateBanner(const std::string& unitId) {
    Record("banner create", AdFormat::Banner, unitId);
    // The network shares ownership of the latest banner, so banner() can return it until the next
    // one replaces it.
    banner_ = std::make_shared<ScriptedBanner>(weak_from_this(), unitId, bannerHeight_);
    return banner_;
}

std::shared_ptr<FullScreenAd> ScriptedAdNetwork::showing() const { return showing_.lock(); }

// False when no ad is showing; otherwise the ad itself decides and queues the close.
bool ScriptedAdNetwork::UserCloses() {
    auto ad = showing_.lock();
    return ad && ad->UserCloses();
}

bool ScriptedAdNetwork::GrantReward() {
    auto ad = showing_.lock();
    return ad && ad->GrantReward();
}

// A phone puts the app in the background while a full-screen ad covers it.
void ScriptedAdNetwork::FullScreenOpened(const std::shared_ptr<ScriptedAd>& ad) {
    // Held weakly, so the network does not keep a shown ad alive. It is set before the pause, hook
    // and event, all of which may ask for the showing ad.
    showing_ = ad;
    if (pauseApp_ && App::Current()) App::Current()->SetPaused(true);
    OnPanelOpened(*ad);
    onFullScreenShown.Invoke(ad->format());
}

void ScriptedAdNetwork::FullScreenEnded(ScriptedAd* ad) {
    // Cleared only if it still refers to this ad, so the end of one ad does not drop another that
    // opened after it.
    if (showing_.lock().get() == ad) showing_.reset();
    // The app resumes before the hook and the event, so their code runs with the pause already
    // lifted. On a normal close the ad's own onClosed follows after this method returns.
    if (pauseApp_ && App::Current()) App::Current()->SetPaused(false);
    OnPanelClosed(*ad);
    onFullScreenClosed.Invoke(ad->format());
}

}  // namespace engine
