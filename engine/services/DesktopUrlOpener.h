#pragma once
// Records the address and, in a window, hands web and mail addresses to the desktop's browser or
// mail program through SDL (no shell involved). Store addresses are only recorded.
#include "engine/services/UrlOpener.h"

namespace engine {

class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(bool launch) : launch_(launch) {}
    bool OpenUrl(const std::string& url) override;

private:
    bool launch_;
};

}  // namespace engine
