#pragma once
// The menu's shared queue of preview loads. Cells enqueue; the queue starts the newest request
// first (the cells the player looks at now), at most one a frame and at most MaxConcurrentRequests
// at once, waiting a second when the limit is reached. Files are read and decoded on a worker.
//
// A request's url is "file://<path>" for a file on the device, anything else is a content key
// (fetched first when it is only remote). Results arrive on the main thread, later than Enqueue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

namespace game::menu {

class LocalImageDownloader : public engine::Component {
public:
    static constexpr const char* TAG = "[Local Images] ";
    static constexpr int kDefaultMaxRequests = 200;

    struct Result {
        std::shared_ptr<engine::Texture> texture;
    };
    struct Request {
        std::string picName;
        std::string url;
        std::function<void(const Result&)> onDone;
        std::function<void()> onError;
    };

    // The scene's instance, created on a node named "LocalImageDownloader" when there is none (the
    // menu's builder makes it with the scene).
    static LocalImageDownloader* Instance();
    static inline engine::Ref<LocalImageDownloader> instance_;

    int MaxConcurrentRequests = 0;

    void Enqueue(Request request);
    size_t queuedCount() const { return _queuedRequests.size(); }
    size_t executingCount() const { return executing_; }

    // Reads and decodes a PNG file; null when it is missing or not a picture.
    static std::shared_ptr<engine::Texture> DecodeFile(const std::string& path);

    void Update() override;
    void OnDestroy() override;

private:
    void StartDownload(Request request);
    void Decode(std::shared_ptr<Request> request, const std::string& path);
    void Finish(const std::shared_ptr<Request>& request, std::shared_ptr<engine::Texture> texture);

    std::vector<Request> _queuedRequests;
    size_t executing_ = 0;
    float waitLeft_ = 0;
};

}  // namespace game::menu
