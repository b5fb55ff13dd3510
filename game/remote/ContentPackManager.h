#pragma once
// Brings the content-pack catalogues up to date at start-up and sends content requests to the
// data host the host check chose.
//
// Owner wires: ApplyConfig(config.hosts) (configures engine::ContentPacks with the remote
// catalogue), then UpdateContentCatalogs() from the host check's completion. The node must survive
// scene loads. GameSessionData::wasContentCatalogUpdated is set when the check ends, whatever its
// outcome.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/configs/HostsConfig.h"

namespace game::remote {

class ContentPackManager : public engine::Component {
public:
    static constexpr const char* TAG = "[ContentPacks] ";

    // The default host's name, rewritten by OverrideHostUrl.
    std::string defaultHost;
    // Seconds between installing the rewrite and asking for catalogue updates.
    double startDelay = 0.1;

    // Configures the content-pack system: the remote catalogue (its URL resolved against the default
    // host) and the per-request time-out.
    void ApplyConfig(const configs::HostsConfig& hosts);

    void UpdateContentCatalogs();

    // The content-pack system's request rewrite once the host is overridden.
    static std::string OverrideHostUrl(const std::string& url, const std::string& defaultHost);

private:
    engine::Routine CatalogRoutine();
};

}  // namespace game::remote
