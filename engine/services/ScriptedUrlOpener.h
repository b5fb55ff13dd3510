#pragma once
// Records the addresses it is asked to open.
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

class ScriptedUrlOpener : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        if (!Allowed(url)) return false;
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
