#pragma once
// The host check's choice applied to a URL: when GameSessionData::needOverrideHost is set, the
// default host's name in it is replaced by GameSessionData::overrideHost. For every client of the
// data hosts (catalogue, content packs, community service).
#include <string>

namespace game::remote {

class HostOverride {
public:
    static std::string Apply(const std::string& url, const std::string& defaultHost);
    // Every occurrence of from in url replaced by to (none when from is empty).
    static std::string ReplaceHost(const std::string& url, const std::string& from, const std::string& to);
};

}  // namespace game::remote
