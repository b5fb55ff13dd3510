/*
 * Delivers emitted tokens and messages to listeners through ServiceQueue. The latest token is
 * remembered and replayed to token listeners that join later, while messages are not stored and
 * reach only those listening on delivery. Queued deliveries hold the object weakly and do nothing
 * once it is gone.
 */
#include "engine/services/ScriptedPushMessaging.h"


#include "engine/services/ServiceQueue.h"

namespace engine {

EventHandlerId ScriptedPushMessaging::AddTokenReceived(std::function<void(const std::string&)> fn) {
    const EventHandlerId id = ++lastTokenId_;
    tokenListeners_[id] = fn;
    if (!token_.empty()) {
        // Only the new listener hears the replay, and only while it is still listening.
        ServiceQueue::Post([weak = weak_from_this(), id, token = token_] {
            auto self = weak.lock();
            if (!self) return;
            auto it = self->tokenListeners_.find(id);
            if (it != self->tokenListeners_.end()) {
                // Called through a copy, since a listener that removes itself would otherwise
                // destroy the function while it runs.
                auto listener = it->second;
                listener(token);
            }
        });
    }
    return id;
}

EventHandlerId ScriptedPushMessaging::AddMessageReceived(std::function<void(const PushMessage&)> fn) {
    return messageEvent_.Add(std::move(fn));
}

void ScriptedPushMessaging::RequestPermission() {
    ++permissionRequests_;
    Note("Permission requested");
    Changed();
}

void ScriptedPushMessaging::SubscribeTopic(const std::string& topic) {
    subscriptions_.push_back(topic);
    Note("Subscribed to " + topic);
    Changed();
}

void ScriptedPushMessaging::EmitToken(const std::string& token, double delay) {
    ServiceQueue::Post(
        [weak = weak_from_this(), token] {
            auto self = weak.lock();
            if (!self) return;
            // Stored before the listeners run, so they already see the new value in token().
            self->token_ = token;
            self->Changed();
            // Listeners may add or remove others, so the loop walks a copy and skips those removed
            // meanwhile. One added during the loop is not in the copy and gets a non-empty token
            // through the replay instead.
            auto listeners = self->tokenListeners_;
            for (auto& [id, fn] : listeners)
                if (self->tokenListeners_.count(id)) fn(token);
        },
        delay);
}

void ScriptedPushMessaging::EmitMessage(const PushMessage& message, double delay) {
    ServiceQueue::Post(
        [weak = weak_from_this(), message] {
            if (auto self = weak.lock()) self->messageEvent_.Invoke(message);
        },
        delay);
}

}  // namespace engine
