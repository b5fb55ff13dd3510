#pragma once
// Per-request settings.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
    // Whole-request time-out in whole seconds; 0 waits for ever.
    int timeoutSeconds = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    // Largest body accepted; 0 takes the client-wide cap (Http::Settings).
    uint64_t maxBodyBytes = 0;
};

}  // namespace engine
