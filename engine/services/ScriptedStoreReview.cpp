/*
 * Counts and notes each step, then posts that step's scripted error to the callback.
 */
#include "engine/services/ScriptedStoreReview.h"

#include "engine/services/ServiceQueue.h"

namespace engine {

void ScriptedStoreReview::RequestReviewFlow(Callback done) {
    ++requests_;
    Note("request review flow");
    // The error is copied at the call, so a later SetRequestError affects only later requests.
    ServiceQueue::Post([e = requestError_, done = std::move(done)] {
        if (done) done(e);
    });
}

void ScriptedStoreReview::LaunchReviewFlow(Callback done) {
    ++launches_;
    Note("launch review flow");
    ServiceQueue::Post([e = launchError_, done = std::move(done)] {
        if (done) done(e);
    });
}

}  // namespace engine
