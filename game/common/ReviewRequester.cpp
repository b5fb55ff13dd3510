#include "game/common/ReviewRequester.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game::common {

namespace {
// One asynchronous step of the review service. The waits below capture a plain pointer (the
// routine's local keeps the step alive): g++ 12 may destroy a co_await operand's temporaries twice,
// which would release a captured shared_ptr once too often.
struct ReviewStep {
    bool done = false;
    bool failed = false;
    std::string error;

    engine::StoreReview::Callback Answer(std::shared_ptr<ReviewStep> self) {
        return [self](std::optional<std::string> e) {
            self->failed = e.has_value();
            if (e) self->error = *e;
            self->done = true;
        };
    }
};
}  // namespace

void ReviewRequester::Request(std::function<void()> onReviewShowed) {
    engine::Log::Info(std::string(TAG) + "Try show request.");
    if (inEditor) {
        engine::Log::Info(std::string(TAG) + "Review in Editor.");
        return;
    }
    StartRoutine(RequestRoutine(std::move(onReviewShowed)));
}

engine::Routine ReviewRequester::RequestRoutine(std::function<void()> onReviewShowed) {
    co_await engine::Wait::Frame();

    auto request = std::make_shared<ReviewStep>();
    engine::Services::Review().RequestReviewFlow(request->Answer(request));
    co_await engine::Wait::Until([step = request.get()] { return step->done; });
    if (request->failed) {
        engine::Log::Warning(std::string(TAG) + "Review was failed. " + request->error);
        co_return;
    }

    auto launch = std::make_shared<ReviewStep>();
    engine::Services::Review().LaunchReviewFlow(launch->Answer(launch));
    co_await engine::Wait::Until([step = launch.get()] { return step->done; });
    if (launch->failed) {
        engine::Log::Warning(std::string(TAG) + "Review was failed. " + launch->error);
        co_return;
    }
    engine::Log::Info(std::string(TAG) + "Review was succesfully.");
    if (onReviewShowed) onReviewShowed();
}

}  // namespace game::common
