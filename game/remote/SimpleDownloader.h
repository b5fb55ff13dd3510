#pragma once
// Downloads picture previews from content packs one at a time and marks the categories of the
// downloaded pictures in the remote data updater.
//
// Owner wires: remoteDataUpdater and itemsData (the catalogue, for the category indexes).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::model {
class Categories;
struct XmlItem;
}  // namespace game::model

namespace game::remote {

class RemoteDataUpdater;

class SimpleDownloader : public engine::Component {
public:
    SimpleDownloader();
    ~SimpleDownloader() override;

    engine::Ref<RemoteDataUpdater> remoteDataUpdater;
    std::function<std::shared_ptr<model::Categories>()> itemsData;

    void ClearQueue();
    void Download(const model::XmlItem& item);
    size_t QueueSize() const;
    // A picture is queued or being downloaded.
    bool IsBusy() const;

    void Start() override;

private:
    engine::Routine Loop();
    engine::Routine DownloadItem(model::XmlItem item);

    // The pictures waiting, out of line so that this header does without the picture record.
    struct Queue;
    std::unique_ptr<Queue> queue_;
    bool downloading_ = false;
};

}  // namespace game::remote
