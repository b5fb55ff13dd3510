/*
 * Turns queued preview requests into textures. Update takes a request from the queue and
 * StartDownload finds its file, directly or after a content pack download. Decode then reads it in
 * a background task, and Finish frees the slot and calls the requester back. executing_ is raised
 * when a request starts and lowered in Finish, so each path through a request has to end there,
 * failures included.
 */
#include "game/menu/LocalImageDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace game::menu {

namespace {
constexpr std::string_view kFileScheme = "file://";
constexpr float kWaitAtLimit = 1.0f;
}  // namespace

LocalImageDownloader* LocalImageDownloader::Instance() {
    if (auto* d = instance_.get()) return d;
    auto* node = engine::Node::Create("LocalImageDownloader");
    auto* d = node->AddComponent<LocalImageDownloader>();
    instance_ = d;
    return d;
}

// Clears the shared reference only if it points here, so destroying another instance leaves the
// current one registered.
void LocalImageDownloader::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void LocalImageDownloader::Enqueue(Request request) {
    _queuedRequests.push_back(std::move(request));
}

void LocalImageDownloader::Update() {
    // A limit of 0, the field's initial value, would make the check below hold even with nothing
    // running, and no request would ever start.
    if (MaxConcurrentRequests <= 0) MaxConcurrentRequests = kDefaultMaxRequests;
    // The wait runs its full length even if a slot frees up meanwhile. The frame that uses up the
    // last of it still returns, so starts resume one frame later.
    if (waitLeft_ > 0) {
        waitLeft_ -= static_cast<float>(engine::Time::Delta());
        return;
    }
    if (_queuedRequests.empty()) return;
    if (static_cast<int>(executing_) >= MaxConcurrentRequests) {
        waitLeft_ = kWaitAtLimit;
        return;
    }
    // Newest first; one start a frame.
    Request next = std::move(_queuedRequests.back());
    // The moved-from entry must be removed before the start. Taking from the back means older
    // requests wait for as long as newer ones keep arriving.
    _queuedRequests.pop_back();
    StartDownload(std::move(next));
}

std::shared_ptr<engine::Texture> LocalImageDownloader::DecodeFile(const std::string& path) {
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) return nullptr;
    engine::PngImage png = engine::Png::Decode(*bytes);
    engine::Image image;
    if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) return nullptr;
    return std::make_shared<engine::Texture>(std::move(image));
}

void LocalImageDownloader::StartDownload(Request request) {
    // Counted before the source is known, so a pack download holds a slot as well as a decode.
    ++executing_;
    auto shared = std::make_shared<Request>(std::move(request));
    const std::string& url = shared->url;
    if (url.rfind(kFileScheme, 0) == 0) {
        Decode(shared, url.substr(kFileScheme.size()));
        return;
    }
    // A content key: its file on the device, fetched first when only a remote catalogue has it.
    if (std::string path = engine::ContentPacks::LocalPathOf(url); !path.empty()) {
        Decode(shared, path);
        return;
    }
    engine::Ref<LocalImageDownloader> self(this);
    auto op = engine::ContentPacks::DownloadDependencies(url);
    op->OnDone([self, shared](engine::ContentPackOperation& done) {
        auto* d = self.get();
        if (!d) return;
        // A download that succeeds but leaves no local path is treated as a failure too.
        std::string path = done.Succeeded() ? engine::ContentPacks::LocalPathOf(shared->url) : std::string();
        if (path.empty())
            d->Finish(shared, nullptr);
        else
            d->Decode(shared, path);
    });
}

void LocalImageDownloader::Decode(std::shared_ptr<Request> request, const std::string& path) {
    engine::Ref<LocalImageDownloader> self(this);
    // The worker writes the texture into this shared holder and the completion step takes it out.
    // The worker captures only the holder and the path, so it does not touch the component, which
    // may be destroyed meanwhile.
    auto out = std::make_shared<std::shared_ptr<engine::Texture>>();
    engine::Tasks::Run([out, path] { *out = DecodeFile(path); },
                       [self, request, out] {
                           // A queue gone with its scene drops the result.
                           if (auto* d = self.get()) d->Finish(request, std::move(*out));
                       });
}

void LocalImageDownloader::Finish(const std::shared_ptr<Request>& request, std::shared_ptr<engine::Texture> texture) {
    // The slot is freed before the callbacks, so they already see the lowered count. A request
    // gets either onDone or onError, and both may be unset.
    if (executing_ > 0) --executing_;
    if (texture) {
        if (request->onDone) request->onDone(Result{std::move(texture)});
    } else {
        engine::Log::Warning(std::string(TAG) + "Preview not loaded: " + request->url);
        if (request->onError) request->onError();
    }
}

}  // namespace game::menu
