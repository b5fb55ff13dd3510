#pragma once
// Cloud messaging: a registration token, incoming messages, the permission and topic subscriptions.
// A token listener added after the token came gets it too, on a later frame.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::string body;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual EventHandlerId AddTokenReceived(std::function<void(const std::string&)> fn) = 0;
    virtual void RemoveTokenReceived(EventHandlerId id) = 0;
    virtual EventHandlerId AddMessageReceived(std::function<void(const PushMessage&)> fn) = 0;
    virtual void RemoveMessageReceived(EventHandlerId id) = 0;
    virtual void RequestPermission() = 0;
    // Fire and forget, as the game does not wait for the result.
    virtual void SubscribeTopic(const std::string& topic) = 0;
};

}  // namespace engine
