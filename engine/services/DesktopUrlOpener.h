#pragma once
// Records the address or folder and, in a window, hands web and mail addresses and folders to the
// desktop's opener program (xdg-open by default) as one argument, never through a shell. Store
// addresses are only recorded; headless, nothing leaves the app.
#include <string>

#include "engine/services/UrlOpener.h"

namespace engine {

class DesktopUrlOpener : public UrlOpener {
public:
    DesktopUrlOpener(bool launch, std::string program = "xdg-open")
        : launch_(launch), program_(std::move(program)) {}
    bool OpenUrl(const std::string& url) override;
    bool OpenFolder(const std::string& folder) override;

private:
    void Launch(const std::string& what);
    bool launch_;
    std::string program_;
};

}  // namespace engine
