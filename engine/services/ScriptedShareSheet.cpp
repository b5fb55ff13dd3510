/*
 * Records each request, settles its outcome at once through the overridable Deliver or
 * DeliverPost, and passes it to the callback through ServiceQueue.
 */
#include "engine/services/ScriptedShareSheet.h"

#include "engine/platform/Files.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

void ScriptedShareSheet::Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) {
    shares_.push_back(request);
    // Worked out before posting, so a SetResult made while the callback waits does not change this
    // answer.
    ShareResult r = Deliver(request);
    ServiceQueue::Post([r, done = std::move(done)] {
        if (done) done(r);
    });
}

bool ScriptedShareSheet::DeliverPost(const std::string& app, const std::string& file) { return Files::IsFile(file); }

void ScriptedShareSheet::PostToApp(const std::string& app, const std::string& file, std::function<void(bool)> done) {
    posts_.push_back({app, file});
    const bool ok = DeliverPost(app, file);
    ServiceQueue::Post([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

}  // namespace engine
