#pragma once
// Paces the menu's use of remote data: once the content catalogue is up to date and the picture
// catalogue is loaded, a first pass raises onFirstDataRecycled; from then on an online pass raises
// onOnlineDataRecycled 5 s later and every timeBetweenRecycle seconds after that.
//
// Owner wires: simpleDownloader, config (GameConfig, read at call time for useOfflineData; null
// means online), setFirstDataRecycled (the menu's session flag). The menu calls Init() on its first
// frame once the catalogue is loaded and StopAllRoutines() to end the passes.
#include <functional>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::configs {
class GameConfig;
}

namespace game::remote {

class SimpleDownloader;

class RemoteDataUpdater : public engine::Component {
public:
    engine::Ref<SimpleDownloader> simpleDownloader;
    const configs::GameConfig* config = nullptr;
    // Sets the menu's wasFirstDataRecycled.
    std::function<void()> setFirstDataRecycled;

    engine::Event<> onFirstDataRecycled;
    engine::Event<> onOnlineDataRecycled;

    float timeBetweenRecycle = 10;
    float firstRecycleDelay = 5;

    bool _dataRecycling = false;
    // Category indexes that received newly downloaded pictures.
    std::set<int> categoryIdsOnDownloadedItems;

    void Init();
    void ClearDownloadedHashset() { categoryIdsOnDownloadedItems.clear(); }

private:
    engine::Routine Recycle(bool isFirst);
    engine::Routine RecycleTimer(bool isFirst);
    bool UseOfflineData() const;
};

}  // namespace game::remote
