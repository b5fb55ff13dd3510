/*
 * Init starts a first pass, which waits for the session flags and raises the first event. Online,
 * that pass starts a timer routine, and each timer run raises the online event and starts its
 * successor.
 */
#include "game/remote/RemoteDataUpdater.h"

#include "engine/core/Log.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameSessionData.h"
#include "game/remote/SimpleDownloader.h"

namespace game::remote {

using core::GameSessionData;

bool RemoteDataUpdater::UseOfflineData() const {
    return config && config->useOfflineData;
}

void RemoteDataUpdater::Init() {
    ClearDownloadedHashset();
    // Drops only the waiting pictures: one already downloading can still mark its categories after
    // this.
    if (simpleDownloader) simpleDownloader->ClearQueue();
    StartRoutine(Recycle(true));
}

engine::Routine RemoteDataUpdater::Recycle(bool isFirst) {
    if (!UseOfflineData())
        co_await engine::Wait::Until(
            [] { return GameSessionData::wasContentCatalogUpdated && GameSessionData::wasDataDeserialised; });
    _dataRecycling = true;
    if (isFirst) {
        engine::Log::Info("First recycle online data was finished");
        onFirstDataRecycled.Invoke();
        if (setFirstDataRecycled) setFirstDataRecycled();
        if (!UseOfflineData()) StartRoutine(RecycleTimer(true));
    }
    _dataRecycling = false;
}

engine::Routine RemoteDataUpdater::RecycleTimer(bool isFirst) {
    co_await engine::Wait::Seconds(isFirst ? firstRecycleDelay : timeBetweenRecycle);
    if (!_dataRecycling) StartRoutine(Recycle(false));
    onOnlineDataRecycled.Invoke();
    // With the default delays the online event comes about 5, 15 and 25 seconds after the first
    // pass.
    StartRoutine(RecycleTimer(false));
}

}  // namespace game::remote
