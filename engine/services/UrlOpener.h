#pragma once
// Opens an address outside the app (store page, web page, "mailto:").
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Only web, mail and store addresses leave the app; anything else (file:, javascript:, a
    // bare path, control characters) is refused.
    static bool Allowed(const std::string& url);
};

}  // namespace engine
