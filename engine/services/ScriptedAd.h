#pragma once
// A full-screen ad of the scripted network. Plays its show script with delayed events; a Manual
// script waits for the viewer (UserCloses, GrantReward).
#include <functional>
#include <memory>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace engine {

class ScriptedAdNetwork;

class ScriptedAd : public FullScreenAd, public std::enable_shared_from_this<ScriptedAd> {
public:
    ScriptedAd(std::weak_ptr<ScriptedAdNetwork> network, AdFormat format, std::string unitId);

    AdFormat format() const override { return format_; }
    const std::string& unitId() const override { return unitId_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void(const AdReward&)> onReward = {}) override;
    void Destroy() override;
    std::string AdSourceName() const override;

    bool open() const { return open_; }
    bool rewarded() const { return rewardGiven_; }
    bool destroyed() const { return destroyed_; }
    double shownAt() const { return shownAt_; }
    // The viewer's hands; false when the ad is not on screen (or, for the reward, already given).
    bool UserCloses();
    bool GrantReward();

private:
    void Later(double delay, std::function<void(ScriptedAd&)> fn);
    void OpenNow();
    void CloseNow();
    void RewardNow();

    std::weak_ptr<ScriptedAdNetwork> network_;
    AdFormat format_;
    std::string unitId_;
    std::function<void(const AdReward&)> onReward_;
    bool shown_ = false, open_ = false, closed_ = false, rewardGiven_ = false, destroyed_ = false;
    double shownAt_ = 0;
};

}  // namespace engine
