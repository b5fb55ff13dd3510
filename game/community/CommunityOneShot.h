#pragma once
// The common road of the uploader and the liker: a component on a scene object of its own that
// sends one request to the community service, then tells its caller and destroys its object.
//
// What the reply means for the player's records is applied in the request's own callback, which
// does not depend on this object: leaving the scene mid-request still keeps the record. Only the
// caller's callbacks go away with the object.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpRequest.h"

namespace game::community {

class CommunityImagesLoader;

class CommunityOneShot : public engine::Component {
public:
    // The loader whose host, folders, keys and records are used; the GameManager's when unset.
    engine::Ref<CommunityImagesLoader> loader;

protected:
    using Start = std::function<engine::HttpRequestPtr(engine::HttpRequest::Callback)>;
    // Runs for a successful request; returns "" to accept the reply, else why it is refused.
    using OnReply = std::function<std::string(const engine::HttpRequest&)>;
    using Finish = std::function<void(bool ok, const std::string& error, const std::string& body)>;

    // The loader to use now, or null (logged).
    CommunityImagesLoader* Loader(const char* tag);

    // Sends through start unless refusal is set, in which case the caller hears of the failure on a
    // later frame. A failure is logged as tag + "Error While Sending: " + the reason.
    void Send(const char* tag, std::string refusal, Start start, OnReply onReply, Finish finish);

private:
    struct Outcome {
        bool done = false;
        bool ok = false;
        std::string error;
        std::string body;
    };
    engine::Routine Run(const char* tag, std::string refusal, Start start, OnReply onReply, Finish finish);

    engine::HttpRequestPtr request_;
};

}  // namespace game::community
