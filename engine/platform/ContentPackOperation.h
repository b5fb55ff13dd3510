#pragma once
// A handle on one content-pack operation (catalogue check or update, size query, download, load).
// It changes only on the main thread, inside Http::Poll or the call that started it; an operation
// that needs no network is already done when its starter returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace engine {

struct ContentPackAccess;

class ContentPackOperation : public std::enable_shared_from_this<ContentPackOperation> {
public:
    using Callback = std::function<void(ContentPackOperation&)>;

    enum class Kind { CheckCatalogs, UpdateCatalogs, DownloadSize, Download, Load };
    enum class Status { Running, Succeeded, Failed };

    struct DownloadStatus {
        uint64_t downloadedBytes = 0;
        uint64_t totalBytes = 0;
        // 0..100; 100 when there was nothing to fetch.
        float Percent() const {
            return totalBytes == 0 ? 100.0f : 100.0f * static_cast<float>(downloadedBytes) / totalBytes;
        }
    };

    Kind GetKind() const { return kind_; }
    const std::string& Key() const { return key_; }
    Status GetStatus() const { return status_; }
    bool IsDone() const { return status_ != Status::Running; }
    bool Succeeded() const { return status_ == Status::Succeeded; }
    const std::string& Error() const { return error_; }
    // False once released.
    bool IsValid() const { return !released_; }

    // DownloadSize: bytes still to fetch for the key (0 when it is on the device).
    int64_t Size() const { return size_; }
    // CheckCatalogs: ids of catalogues with a newer version. UpdateCatalogs: ids updated.
    const std::vector<std::string>& CatalogIds() const { return catalogIds_; }
    // Download and Load: byte progress of the fetch (0 of 0 when nothing had to be fetched).
    DownloadStatus GetDownloadStatus() const { return progress_; }
    // 0..1
    float PercentComplete() const { return IsDone() && Succeeded() ? 1.0f : progress_.Percent() / 100.0f; }

    // Load: the content's bytes (an SVG's text for ".asset" keys) and, for ".png" keys, the texture.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    // Runs once at the end; at once when the operation has already ended.
    void OnDone(Callback cb);
    void OnProgress(Callback cb) { onProgress_ = std::move(cb); }

    // For routines: co_await op->Wait();
    WaitAwaiter Wait();

private:
    friend class ContentPacks;
    friend struct ContentPackAccess;
    ContentPackOperation(Kind kind, std::string key) : kind_(kind), key_(std::move(key)) {}
    void Finish(bool ok, std::string error = {});
    void Progress(uint64_t downloaded, uint64_t total);

    Kind kind_;
    std::string key_;
    Status status_ = Status::Running;
    std::string error_;
    bool released_ = false;
    int64_t size_ = 0;
    std::vector<std::string> catalogIds_;
    DownloadStatus progress_;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<Texture> texture_;
    std::vector<Callback> onDone_;
    Callback onProgress_;
    int pending_ = 0;  // sub-requests still running
    bool anyFailed_ = false;
};

using ContentPackHandle = std::shared_ptr<ContentPackOperation>;

}  // namespace engine
