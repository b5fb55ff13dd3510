#pragma once
// The data hosts and what is fetched from them, read from "HostsConfig". Tests point these at
// 127.0.0.1 over "http://". A URL that starts with "/" lies on the default host (scheme +
// defaultHost), so pointing the game at another host takes only the scheme and the two host names.
#include <string>

namespace game::configs {

struct HostsConfig {
    std::string scheme = "https://";
    std::string defaultHost;
    std::string fallbackHost;
    // Whole seconds for each host probe.
    int timeout = 5;

    // The picture catalogue (XmlLoader): dataTest when useTestingData, else dataAndroid.
    std::string dataAndroid = "/data/my_data.xml";
    std::string dataIos = "/data/my_data.xml";
    std::string dataTest = "/data/my_data_test.xml";
    bool useTestingData = false;
    // Whole seconds for a catalogue download, and minutes between re-checks.
    int dataTimeout = 7;
    int updateEveryMins = 15;

    // The content-pack catalogue (ContentPackManager) and its per-request time-out in seconds.
    std::string contentCatalogId = "remote";
    std::string contentCatalogUrl = "/content/catalog.json";
    int contentTimeout = 30;

    std::string DefaultHostUrl() const { return scheme + defaultHost; }
    std::string FallbackHostUrl() const { return scheme + fallbackHost; }
    std::string ResolveUrl(const std::string& url) const {
        return !url.empty() && url.front() == '/' ? DefaultHostUrl() + url : url;
    }

    // A time-out of 0 would mean none and updates of 0 minutes a download every frame: such values
    // go back to their defaults, with a warning.
    void CheckRanges();

    static inline auto Fields();  // in game/configs/GameConfig.cpp
};

}  // namespace game::configs
