/*
 * Plays one full-screen ad as a chain of queued steps. Show takes a script from the network and
 * posts the open, reward and close steps through Later; each step checks the state flags when it
 * runs, so scripted steps and viewer actions can overlap without repeating an event. The ad must
 * be owned by a shared_ptr, because Later and OpenNow call shared_from_this.
 */
#include "engine/services/ScriptedAd.h"

#include "engine/core/Time.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

ScriptedAd::ScriptedAd(std::weak_ptr<ScriptedAdNetwork> network, AdFormat format, std::string unitId)
    : network_(std::move(network)), format_(format), unitId_(std::move(unitId)) {}

std::string ScriptedAd::AdSourceName() const {
    auto net = network_.lock();
    return net ? net->adSourceName() : "unknown";
}

// The queued step keeps the ad alive until it runs; a destroyed ad raises nothing more.
void ScriptedAd::Later(double delay, std::function<void(ScriptedAd&)> fn) {
    ServiceQueue::Post(
        [self = shared_from_this(), fn = std::move(fn)] {
            // Checked when the step runs, so Destroy also silences steps that are already queued.
            if (!self->destroyed_) fn(*self);
        },
        delay);
}

void ScriptedAd::Show(std::function<void(const AdReward&)> onReward) {
    auto net = network_.lock();
    if (net) net->Record("show", format_, unitId_);
    // A repeated Show reports its failure through the queue and leaves the first show's steps and
    // reward callback untouched.
    if (!CanShowAd() || !net) {
        Later(0, [](ScriptedAd& a) { a.onFailedToOpen.Invoke(AdError{1, "The ad was already shown."}); });
        return;
    }
    // Set before the script is read, so a show that fails to open uses up the ad as well.
    shown_ = true;
    shownAt_ = Time::UnscaledNow();
    onReward_ = std::move(onReward);
    const AdShowScript s = net->NextShow(format_);
    if (s.kind == AdShowScript::Kind::FailToOpen) {
        AdError error = s.error;
        Later(0, [error](ScriptedAd& a) { a.onFailedToOpen.Invoke(error); });
        return;
    }
    // CloseNow does nothing until the ad is open, so this step is queued ahead of a close with
    // delay 0.
    Later(0, [](ScriptedAd& a) { a.OpenNow(); });
    switch (s.kind) {
        case AdShowScript::Kind::Close: Later(s.close, [](ScriptedAd& a) { a.CloseNow(); }); break;
        case AdShowScript::Kind::RewardThenClose:
            // Both delays are counted from Show, not from each other: reward 2 and close 5 put the
            // close 3 after the reward.
            Later(s.reward, [](ScriptedAd& a) { a.RewardNow(); });
            Later(s.close, [](ScriptedAd& a) { a.CloseNow(); });
            break;
        case AdShowScript::Kind::CloseThenReward:
            Later(s.close, [](ScriptedAd& a) { a.CloseNow(); });
            Later(s.reward, [](ScriptedAd& a) { a.RewardNow(); });
            break;
        default: break;
    }
}

void ScriptedAd::OpenNow() {
    if (open_ || closed_) return;
    open_ = true;
    // The network is told before onOpened is raised, so listeners already find this ad in
    // showing().
    if (auto net = network_.lock()) net->FullScreenOpened(shared_from_this());
    onOpened.Invoke();
    if (auto net = network_.lock(); net && net->paidValue()) onPaid.Invoke(*net->paidValue());
}

void ScriptedAd::CloseNow() {
    // A viewer's close followed by the scripted one raises onClosed once, because the second finds
    // the ad closed.
    if (!open_ || closed_) return;
    open_ = false;
    closed_ = true;
    if (auto net = network_.lock()) net->FullScreenEnded(this);
    onClosed.Invoke();
}

// A late reward (after the close) still arrives, as the real network's does.
void ScriptedAd::RewardNow() {
    if (rewardGiven_ || format_ != AdFormat::Rewarded) return;
    rewardGiven_ = true;
    if (onReward_) onReward_(AdReward{});
}

// True means a close was queued; the ad stays open until that step runs.
bool ScriptedAd::UserCloses() {
    if (!open_) return false;
    Later(0, [](ScriptedAd& a) { a.CloseNow(); });
    return true;
}

bool ScriptedAd::GrantReward() {
    if (!open_ || rewardGiven_ || format_ != AdFormat::Rewarded) return false;
    Later(0, [](ScriptedAd& a) { a.RewardNow(); });
    return true;
}

void ScriptedAd::Destroy() {
    if (destroyed_) return;
    auto net = network_.lock();
    if (net) net->Record("destroy", format_, unitId_);
    // Destroying an open ad lets the network end the show, but onClosed is not raised.
    if (open_) {
        open_ = false;
        if (net) net->FullScreenEnded(this);
    }
    destroyed_ = true;
}

}  // namespace engine
