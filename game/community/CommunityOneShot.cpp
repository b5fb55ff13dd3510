/*
 * Sends one request for a derived component and then destroys that component's node. Send cancels
 * what is still running and starts Run, which issues the request, waits for its callback and hands
 * the result to finish. The callback and the routine share a heap Outcome instead of the
 * component, so a late reply still has somewhere to write.
 */
#include "game/community/CommunityOneShot.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/core/GameManager.h"

namespace game::community {

CommunityImagesLoader* CommunityOneShot::Loader(const char* tag) {
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    if (!loader) engine::Log::Error(std::string(tag) + "No community loader to send with.");
    return loader.get();
}

void CommunityOneShot::Send(const char* tag, std::string refusal, Start start, OnReply onReply, Finish finish) {
    // The old routine is stopped first: left running, it could call its own finish and destroy the
    // node under the new request.
    StopAllRoutines();
    if (request_) request_->Abort();
    request_.reset();
    StartRoutine(Run(tag, std::move(refusal), std::move(start), std::move(onReply), std::move(finish)));
}

engine::Routine CommunityOneShot::Run(const char* tag, std::string refusal, Start start, OnReply onReply,
                                      Finish finish) {
    auto outcome = std::make_shared<Outcome>();
    auto fail = [tag](Outcome& o, std::string error) {
        o.done = true;
        o.ok = false;
        o.error = std::move(error);
        engine::Log::Error(std::string(tag) + "Error While Sending: " + o.error);
    };
    if (!refusal.empty() || !start) {
        // Waiting a frame lets the caller return from Send before it hears of the refusal.
        co_await engine::Wait::Frame();
        fail(*outcome, refusal.empty() ? "nothing to send" : refusal);
    } else {
        request_ = start([outcome, onReply, fail](engine::HttpRequest& r) {
            if (!r.IsSuccess()) return fail(*outcome, r.Error());
            std::string refused = onReply ? onReply(r) : std::string();
            if (!refused.empty()) return fail(*outcome, refused);
            outcome->done = outcome->ok = true;
            outcome->body = r.Body();
        });
        auto answered = [outcome] { return outcome->done; };
        co_await engine::Wait::Until(answered);
        request_.reset();
    }
    // finish has to come before Destroy, because the derived classes look their component up
    // through a Ref and skip the callbacks once it is gone.
    if (finish) finish(outcome->ok, outcome->error, outcome->body);
    engine::Node::Destroy(node());
}

}  // namespace game::community
