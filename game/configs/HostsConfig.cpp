/*
 * Replaces time-outs and the update interval that are zero or negative with their defaults, and
 * logs each replacement.
 */
#include "game/configs/HostsConfig.h"

#include <string>

#include "engine/core/Log.h"

namespace game::configs {

void HostsConfig::CheckRanges() {
    // A fresh object supplies the fallbacks, so the header's initialisers stay the single source:
    // a dataTimeout of -3 becomes 7.
    const HostsConfig defaults;
    auto positive = [](const char* key, int& value, int fallback) {
        if (value > 0) return;
        engine::Log::Warning("[Config] HostsConfig." + std::string(key) + " must be above 0, got " +
                             std::to_string(value) + "; using " + std::to_string(fallback));
        value = fallback;
    };
    positive("timeout", timeout, defaults.timeout);
    positive("dataTimeout", dataTimeout, defaults.dataTimeout);
    positive("contentTimeout", contentTimeout, defaults.contentTimeout);
    positive("updateEveryMins", updateEveryMins, defaults.updateEveryMins);
}

}  // namespace game::configs
