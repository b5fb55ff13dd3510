#pragma once
// Downloads the picture catalogue with a conditional GET, keeps the last good copy as "my_data.xml"
// in the data folder and hands the outcomes to its IItemsDataLoader: the first one of the process
// through LoadLocalItemsData, every later new catalogue through UpdateItemsData. Re-checks every
// updateEveryMins of frame time after the first outcome, and on resuming from a pause that long.
//
// A downloaded body is stored only when it parses as a catalogue; the file is replaced atomically
// and "LastModifiedDataXmlKey" is stored after it, so the key never vouches for a copy that is not
// on disk. A body that does not parse counts as a failed download.
//
// Owner wires: itemsLoader (required), config (GameConfig, read at call time for useOfflineData;
// null means online), ApplyConfig(config.hosts); then calls LoadXmlData() from the host check's
// completion. The node must survive scene loads.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpRequest.h"
#include "game/configs/HostsConfig.h"
#include "game/remote/IItemsDataLoader.h"

namespace game::configs {
class GameConfig;
}

namespace game::remote {

class XmlLoader : public engine::Component {
public:
    static constexpr const char* TAG = "[Xml Loader] ";

    // Editor values; dataAndroid / dataTest name the default data host.
    int timeout = 7;
    int updateEveryMins = 15;
    std::string dataAndroid;
    std::string dataIos;
    std::string dataTest;
    bool useTestingData = false;
    // The default host's name, replaced by GameSessionData::overrideHost when the host check says so.
    std::string defaultHost;

    IItemsDataLoader* itemsLoader = nullptr;
    const configs::GameConfig* config = nullptr;

    bool isFirstLoadingComplete = false;
    bool isDataXmlLoading = false;
    engine::HttpRequestPtr request;
    double _timer = 0;
    int64_t pauseStart = 0;  // unix seconds, UTC
    std::string localDataPath;

    // Takes the URLs (resolved against the default host), time-outs and interval.
    void ApplyConfig(const configs::HostsConfig& hosts);

    void LoadXmlData();
    void ResetTimer();

    // The URL a download would use now, with the host override applied.
    std::string CurrentUrl() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine DownloadRoutine(std::string url);
    void GiveFirstOutcome();
    // Parses, then writes atomically, then stores the key. False (logged) when any step fails.
    bool StoreCatalogue(const std::string& body, const std::string& lastModified);
};

}  // namespace game::remote
