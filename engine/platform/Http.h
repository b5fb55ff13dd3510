#pragma once
// HTTP client on libcurl's multi interface. Nothing happens between calls: the App calls Poll()
// once per frame on the main thread, which moves the transfers on and runs the callbacks. Only
// http and https URLs are accepted; TLS peers and host names are verified; redirects are followed;
// every body is capped. Not thread-safe: use it from the main thread only.
#include <cstdint>
#include <string>

#include "engine/platform/HttpForm.h"
#include "engine/platform/HttpOptions.h"
#include "engine/platform/HttpRequest.h"

namespace engine {

class Http {
public:
    struct Settings {
        uint64_t maxBodyBytes = 64ull << 20;
        long maxRedirects = 10;
        // Extra CA bundle (PEM); empty uses the system store.
        std::string caFile;
    };

    static HttpRequestPtr Get(const std::string& url, const HttpOptions& options = {},
                              HttpRequest::Callback done = {});
    // multipart/form-data POST with the form's parts in order.
    static HttpRequestPtr Post(const std::string& url, const HttpForm& form, const HttpOptions& options = {},
                               HttpRequest::Callback done = {});
    // GET whose body is decoded as PNG on success; a body that does not decode fails the request.
    static HttpRequestPtr GetTexture(const std::string& url, const HttpOptions& options = {},
                                     HttpRequest::Callback done = {});

    // Moves transfers on and runs callbacks. waitMs > 0 first waits up to that long for socket
    // activity (for loops that pump the client without a frame clock, e.g. tests and tools).
    static void Poll(int waitMs = 0);
    static size_t ActiveCount();
    static void AbortAll();

    static void SetSettings(const Settings& settings);
    static const Settings& GetSettings();

    // "scheme://host[:port]/path" of a URL without query or fragment, for log lines that must not
    // carry keys.
    static std::string RedactedUrl(const std::string& url);

private:
    friend class HttpRequest;
    static HttpRequestPtr Start(HttpRequestPtr request, const HttpOptions& options, const HttpForm* form,
                                HttpRequest::Callback done);
    static void Detach(HttpRequest& request);
    static void QueueCallbacks(HttpRequestPtr request);
};

}  // namespace engine
