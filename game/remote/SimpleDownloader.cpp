/*
 * A single endless routine takes pictures from a first-in, first-out queue and waits for each
 * download before taking the next. A successful one adds category indexes to the set that
 * RemoteDataUpdater owns.
 */
#include "game/remote/SimpleDownloader.h"

#include <queue>

#include "engine/platform/ContentPacks.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/utils/Pathes.h"

namespace game::remote {

struct SimpleDownloader::Queue {
    std::queue<model::XmlItem> items;
};

SimpleDownloader::SimpleDownloader() : queue_(std::make_unique<Queue>()) {}

// Defined here because unique_ptr needs the complete Queue to destroy it.
SimpleDownloader::~SimpleDownloader() = default;

size_t SimpleDownloader::QueueSize() const {
    return queue_->items.size();
}

bool SimpleDownloader::IsBusy() const {
    return downloading_ || !queue_->items.empty();
}

void SimpleDownloader::ClearQueue() {
    queue_->items = {};
}

void SimpleDownloader::Download(const model::XmlItem& item) {
    queue_->items.push(item);
}

void SimpleDownloader::Start() {
    StartRoutine(Loop());
}

engine::Routine SimpleDownloader::Loop() {
    for (;;) {
        if (queue_->items.empty()) {
            co_await engine::Wait::Frame();
            continue;
        }
        // Taken off the queue before the wait, so ClearQueue cannot touch the picture in progress;
        // downloading_ keeps IsBusy true for it.
        model::XmlItem item = std::move(queue_->items.front());
        queue_->items.pop();
        downloading_ = true;
        co_await DownloadItem(std::move(item));
        downloading_ = false;
    }
}

engine::Routine SimpleDownloader::DownloadItem(model::XmlItem item) {
    // An unsafe name is refused by the key builder (logged there) and dropped like a failure.
    auto key = utils::Pathes::GetPreviewContentKey(item.categoryId, item.itemName);
    if (!key) co_return;
    auto download = engine::ContentPacks::DownloadDependencies(*key);
    co_await download->Wait();
    // The result is read before the handle is released.
    const bool ok = download->Succeeded();
    engine::ContentPacks::Release(download);
    if (!ok || !remoteDataUpdater) co_return;
    // The catalogue is fetched after the wait, so the indexes come from the one current at that
    // moment.
    auto categories = itemsData ? itemsData() : nullptr;
    if (!categories) co_return;
    // Tags "a" (index 3), "b" (index 0) and an unknown "c" mark only 3.
    for (const auto& tag : item.tags.tag) {
        auto it = categories->CategoriesDictionary.find(tag.name);
        if (it == categories->CategoriesDictionary.end()) continue;
        // Index 0 is never marked as having new pictures.
        if (it->second > 0) remoteDataUpdater->categoryIdsOnDownloadedItems.insert(it->second);
    }
}

}  // namespace game::remote
