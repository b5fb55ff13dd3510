#pragma once
// Probes the default data host once at start-up; when it cannot be reached, every later request of
// the process goes to the fallback host (GameSessionData::overrideHost / needOverrideHost).
//
// Owner wires: ApplyConfig(config.hosts) before the check, and keeps the node alive while it runs
// (routines stop with their component).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/configs/HostsConfig.h"

namespace game::remote {

class HostController : public engine::Component {
public:
    // Editor values.
    std::string scheme = "https://";
    std::string defaultHost;
    std::string fallbackHost;
    int timeout = 5;

    bool isChecking = false;

    void ApplyConfig(const configs::HostsConfig& hosts);

    // Runs the check and calls onComplete when the choice is made. Ignored (onComplete never
    // called) while a check runs.
    void CheckAccessToHosts(std::function<void()> onComplete);

private:
    engine::Routine CheckRoutine(std::function<void()> onComplete);
    engine::Routine Probe(std::string url, bool* reachable);
};

}  // namespace game::remote
