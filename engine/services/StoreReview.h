#pragma once
// The store's in-app review: ask for a review flow, then launch it. Answers arrive on a later
// frame; an error carries the error code's name.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class StoreReview {
public:
    using Callback = std::function<void(std::optional<std::string> error)>;
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(Callback done) = 0;
    virtual void LaunchReviewFlow(Callback done) = 0;
};

}  // namespace engine
