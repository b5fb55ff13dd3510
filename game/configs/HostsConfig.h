#pragma once
// The data hosts and how to reach them, read from "HostsConfig". Tests point these at 127.0.0.1
// over "http://".
#include <string>

#include "engine/platform/Json.h"

namespace game::configs {

struct HostsConfig {
    std::string scheme = "https://";
    std::string defaultHost;
    std::string fallbackHost;
    // Whole seconds for each host probe.
    int timeout = 5;

    std::string DefaultHostUrl() const { return scheme + defaultHost; }
    std::string FallbackHostUrl() const { return scheme + fallbackHost; }

    VELMO_FIELDS(HostsConfig, scheme, defaultHost, fallbackHost, timeout)
};

}  // namespace game::configs
