#include "game/common/ReviewRequester.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game::common {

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

    struct Step {
        bool done = false;
        std::optional<std::string> error;
    };
    auto request = std::make_shared<Step>();
    engine::Services::Review().RequestReviewFlow([request](std::optional<std::string> error) {
        request->error = std::move(error);
        request->done = true;
    });
    co_await engine::Wait::Until([request] { return request->done; });
    if (request->error) {
        engine::Log::Warning(std::string(TAG) + "Review was failed. " + *request->error);
        co_return;
    }

    auto launch = std::make_shared<Step>();
    engine::Services::Review().LaunchReviewFlow([launch](std::optional<std::string> error) {
        launch->error = std::move(error);
        launch->done = true;
    });
    co_await engine::Wait::Until([launch] { return launch->done; });
    if (launch->error) {
        engine::Log::Warning(std::string(TAG) + "Review was failed. " + *launch->error);
        co_return;
    }
    engine::Log::Info(std::string(TAG) + "Review was succesfully.");
    if (onReviewShowed) onReviewShowed();
}

}  // namespace game::common
