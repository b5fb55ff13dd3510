/*
 * Answers the two review steps independently: each has its own error and counter, and a launch
 * does not need a request before it.
 */
#pragma once
// Store review with scripted errors per step; counts both steps.
#include <optional>
#include <string>

#include "engine/services/StoreReview.h"

namespace engine {

class ScriptedStoreReview : public StoreReview {
public:
    void RequestReviewFlow(Callback done) override;
    void LaunchReviewFlow(Callback done) override;
    // Stays in force until replaced; std::nullopt makes later requests succeed again.
    void SetRequestError(std::optional<std::string> e) { requestError_ = std::move(e); }
    void SetLaunchError(std::optional<std::string> e) { launchError_ = std::move(e); }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

protected:
    virtual void Note(const std::string& what) {}

private:
    std::optional<std::string> requestError_, launchError_;
    int requests_ = 0, launches_ = 0;
};

}  // namespace engine
