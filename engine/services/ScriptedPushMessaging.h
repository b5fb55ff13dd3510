/*
 * Keeps token listeners in a map by id, so a queued replay can check that its listener is still
 * there, and message listeners in an Event. Changed and Note are empty hooks for subclasses,
 * called after the state they report has been updated. Without a shared_ptr owner weak_from_this
 * is empty, and queued tokens and messages are silently dropped.
 */
#pragma once
// Cloud messaging for tests: tokens and messages are emitted by the test (delivered on a later
// frame), permission requests and subscriptions are recorded. Create it with std::make_shared.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/PushMessaging.h"

namespace engine {

class ScriptedPushMessaging : public PushMessaging, public std::enable_shared_from_this<ScriptedPushMessaging> {
public:
    EventHandlerId AddTokenReceived(std::function<void(const std::string&)> fn) override;
    // May be called from inside a listener; an unknown id is ignored.
    void RemoveTokenReceived(EventHandlerId id) override { tokenListeners_.erase(id); }
    EventHandlerId AddMessageReceived(std::function<void(const PushMessage&)> fn) override;
    void RemoveMessageReceived(EventHandlerId id) override { messageEvent_.Remove(id); }
    void RequestPermission() override;
    void SubscribeTopic(const std::string& topic) override;

    // token() changes on delivery, not when this is called.
    void EmitToken(const std::string& token, double delay = 0);
    void EmitMessage(const PushMessage& message, double delay = 0);

    const std::string& token() const { return token_; }
    const std::vector<std::string>& subscriptions() const { return subscriptions_; }
    size_t permissionRequests() const { return permissionRequests_; }
    size_t listeners() const { return tokenListeners_.size() + messageEvent_.Count(); }

protected:
    virtual void Changed() {}
    virtual void Note(const std::string& what) {}

private:
    std::map<EventHandlerId, std::function<void(const std::string&)>> tokenListeners_;
    // Token ids are counted here and message ids come from messageEvent_, so each id must go back
    // to its matching Remove method.
    EventHandlerId lastTokenId_ = 0;
    Event<const PushMessage&> messageEvent_;
    std::string token_;
    std::vector<std::string> subscriptions_;
    size_t permissionRequests_ = 0;
};

}  // namespace engine
