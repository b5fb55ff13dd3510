#pragma once
// Downloads picture previews from content packs one at a time and marks the categories of the
// downloaded pictures in the remote data updater.
//
// Owner wires: remoteDataUpdater and itemsData (the catalogue, for the category indexes).
#include <functional>
#include <memory>
#include <queue>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/model/XmlItem.h"

namespace game::model {
class Categories;
}

namespace game::remote {

class RemoteDataUpdater;

class SimpleDownloader : public engine::Component {
public:
    engine::Ref<RemoteDataUpdater> remoteDataUpdater;
    std::function<std::shared_ptr<model::Categories>()> itemsData;

    void ClearQueue();
    void Download(const model::XmlItem& item);
    size_t QueueSize() const { return _downloadableQueue.size(); }
    // A picture is queued or being downloaded.
    bool IsBusy() const { return downloading_ || !_downloadableQueue.empty(); }

    void Start() override;

private:
    engine::Routine Loop();
    engine::Routine DownloadItem(model::XmlItem item);

    std::queue<model::XmlItem> _downloadableQueue;
    bool downloading_ = false;
};

}  // namespace game::remote
