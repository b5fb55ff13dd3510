/*
 * Rewrites URLs by plain text search, reading the host choice afresh from GameSessionData at each
 * Apply.
 */
#include "game/remote/HostOverride.h"

#include "game/core/GameSessionData.h"

namespace game::remote {

std::string HostOverride::ReplaceHost(const std::string& url, const std::string& from,
                                      const std::string& to) {
    // An empty from would match at the same position forever.
    if (from.empty()) return url;
    std::string out;
    size_t pos = 0;
    // The search resumes in url after the match, so inserted text is never searched again.
    for (size_t hit; (hit = url.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(url, pos, hit - pos);
        out += to;
    }
    out.append(url, pos, std::string::npos);
    return out;
}

std::string HostOverride::Apply(const std::string& url, const std::string& defaultHost) {
    if (!core::GameSessionData::needOverrideHost) return url;
    return ReplaceHost(url, defaultHost, core::GameSessionData::overrideHost);
}

}  // namespace game::remote
