/*
 * Keeps the banner's state in three flags, from which visibility is derived, and must be owned by
 * a std::shared_ptr because Load calls shared_from_this.
 */
#pragma once
// The scripted network's banner: its loads follow the banner load scripts.
#include <memory>
#include <string>

#include "engine/services/BannerView.h"

namespace engine {

class ScriptedAdNetwork;

class ScriptedBanner : public BannerView, public std::enable_shared_from_this<ScriptedBanner> {
public:
    ScriptedBanner(std::weak_ptr<ScriptedAdNetwork> network, std::string unitId, int height);

    const std::string& unitId() const override { return unitId_; }
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    int HeightInPixels() const override { return height_; }
    bool loaded() const override { return loaded_; }
    // A banner appears as soon as it has loaded, without Show, since hidden_ starts false. Hide
    // before the load is remembered and keeps it invisible afterwards.
    bool visible() const override { return loaded_ && !hidden_ && !destroyed_; }
    bool destroyed() const override { return destroyed_; }

private:
    std::weak_ptr<ScriptedAdNetwork> network_;
    std::string unitId_;
    int height_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

}  // namespace engine
