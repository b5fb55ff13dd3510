#pragma once
// Delivery of device-service callbacks. Real device SDKs answer asynchronously, so every callback
// of a service goes through here: it runs on the main thread, at the start of a later frame than
// the one it was posted in, once its delay (real seconds) has passed. The queue hooks itself into
// the current App on first use; work still queued when that App ends is dropped with it.
#include <cstdint>
#include <functional>

namespace engine {

class ServiceQueue {
public:
    // Safe to call from any thread.
    static void Post(std::function<void()> fn, double delaySeconds = 0);
    static size_t Pending();
    static void Clear();
};

}  // namespace engine
