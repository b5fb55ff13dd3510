#pragma once
// Asks the store's in-app review service to show its card. When to ask is the review gate's
// matter (GameManagerData::TryShowInAppReview); this only runs the request.
#include <functional>

#include "engine/core/Component.h"

namespace game::common {

class ReviewRequester : public engine::Component {
public:
    static constexpr const char* TAG = "[In-App-Review] ";

    // onReviewShowed may be empty; it runs only when the flow was launched without error.
    void Request(std::function<void()> onReviewShowed);

    // There is no editor build; tests set this to check the editor path.
    static inline bool inEditor = false;

private:
    engine::Routine RequestRoutine(std::function<void()> onReviewShowed);
};

}  // namespace game::common
