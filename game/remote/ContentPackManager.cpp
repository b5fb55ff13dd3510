/*
 * Configures the content-pack system from the hosts settings, then runs the catalogue update as a
 * routine. The routine first installs the URL rewrite if the host is overridden, waits briefly,
 * asks which catalogues changed and updates those. ApplyConfig has to come first, because the
 * routine copies the default host it stores.
 */
#include "game/remote/ContentPackManager.h"

#include "engine/core/Log.h"
#include "engine/platform/ContentPacks.h"
#include "game/core/GameSessionData.h"
#include "game/remote/HostOverride.h"

namespace game::remote {

using core::GameSessionData;
using engine::ContentPacks;
using engine::Log;

void ContentPackManager::ApplyConfig(const configs::HostsConfig& hosts) {
    defaultHost = hosts.defaultHost;
    ContentPacks::Settings settings;
    settings.catalogs = {{hosts.contentCatalogId, hosts.ResolveUrl(hosts.contentCatalogUrl)}};
    settings.timeoutSeconds = hosts.contentTimeout;
    ContentPacks::Configure(settings);
}

void ContentPackManager::UpdateContentCatalogs() {
    Log::Info(std::string(TAG) + "Start updating catalog.");
    StartRoutine(CatalogRoutine());
}

std::string ContentPackManager::OverrideHostUrl(const std::string& url, const std::string& defaultHost) {
    // An empty text is found in every string, so an empty default host is ruled out before the
    // search; such URLs pass through unchanged.
    if (defaultHost.empty() || url.find(defaultHost) == std::string::npos) return url;
    // The override host is read at each call, so a later change applies to the next request, while
    // the default host stays as it was at installation.
    return HostOverride::ReplaceHost(url, defaultHost, GameSessionData::overrideHost);
}

engine::Routine ContentPackManager::CatalogRoutine() {
    if (GameSessionData::needOverrideHost) {
        Log::Warning(std::string(TAG) + "Host " + defaultHost + " was override to " +
                     GameSessionData::overrideHost + ".");
        // By value: the rewrite outlives this component in the content-pack system.
        ContentPacks::SetUrlRewrite(
            [host = defaultHost](const std::string& url) { return OverrideHostUrl(url, host); });
    }
    co_await engine::Wait::Seconds(startDelay);

    // Stays empty after a failed check, which skips the update but still lets the routine reach
    // the flag at the end.
    std::vector<std::string> ids;
    {
        auto check = ContentPacks::CheckForCatalogUpdates();
        co_await check->Wait();
        if (check->Succeeded())
            ids = check->CatalogIds();
        else
            Log::Warning(std::string(TAG) + "Catalog check failed: " + check->Error());
        // Ids and error text are taken out before the operation is released.
        ContentPacks::Release(check);
    }
    if (!ids.empty()) {
        auto update = ContentPacks::UpdateCatalogs(ids);
        co_await update->Wait();
        if (!update->Succeeded())
            Log::Warning(std::string(TAG) + "Catalog update failed: " + update->Error());
        ContentPacks::Release(update);
    }
    GameSessionData::wasContentCatalogUpdated = true;
    Log::Info(std::string(TAG) + "Catalog was updated.");
}

}  // namespace game::remote
