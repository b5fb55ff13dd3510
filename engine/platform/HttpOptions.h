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
    // Seconds to set up the connection (TLS included); 0 keeps libcurl's default.
    int connectTimeoutSeconds = 0;
    // Gives up when fewer than lowSpeedBytes a second arrive for lowSpeedSeconds; 0 seconds is off.
    // Catches a server that stalls mid-body where no whole-request time-out is set.
    int lowSpeedSeconds = 0;
    long lowSpeedBytes = 1;
    // Only https, for the URL and for every redirect.
    bool httpsOnly = false;
    // Largest picture a texture download may decode to (width x height); 0 takes the PNG default.
    uint64_t maxImagePixels = 0;
};

}  // namespace engine
