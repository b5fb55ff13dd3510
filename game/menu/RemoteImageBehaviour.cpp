/*
 * Loads one cell's preview and shows it, or the error picture. Load resets the cell, picks a
 * source and passes the URL to LoadFromServer or Enqueue, whose callbacks both end in OnResult.
 * That method accepts a result only if its URL equals _currentLocalRequestedURL. The callbacks
 * hold a Ref to the cell, since it can be destroyed while a load is pending.
 */
#include "game/menu/RemoteImageBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/core/GameManager.h"
#include "game/menu/ImageCellModel.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/utils/Pathes.h"

namespace game::menu {

void RemoteImageBehaviour::Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted,
                                std::function<void()> onCanceled) {
    if (auto* raw = rawImage.get()) {
        // Turns clicks back on, which a failed load on this recycled cell has turned off.
        raw->SetRaycastTarget(true);
        raw->SetTexture(nullptr);
    }
    if (auto* circle = loadingCircle.get()) circle->SetActive(false);
    if (auto* overlay = overlayImage.get()) {
        // A fade still running from the previous picture would pull the alpha down again after it
        // is set to 1.
        engine::Tweens::Kill(overlay);
        overlay->SetAlpha(1);
        overlay->SetRaycastTarget(true);
    }
    _texture.reset();
    showsError_ = false;
    cacheFile_.clear();
    // Only a server download has a handle to abort. A queued local load stays queued, and its
    // result is judged by URL in OnResult.
    if (request_) request_->Abort();
    request_.reset();
    // Whatever the source, a pending result of an earlier call is dropped.
    _currentLocalRequestedURL.clear();

    std::string url;
    if (model.isCommunity) {
        // The community cache under the URL's own names (as the dialogs name it), else the server.
        auto cached = community::CommunityImageCache::PathOfUrl(model.picUrl);
        if (cached && engine::Files::IsFile(*cached)) {
            url = "file://" + *cached;
            // Noted so that OnResult can delete this file if it does not decode.
            cacheFile_ = *cached;
        } else {
            // An inactive cell starts no load. On this exit neither callback runs and the cell
            // stays blank, so a caller cannot count on being told.
            if (!node()->activeInHierarchy()) return;
            LoadFromServer(model.picUrl, std::move(onCompleted), std::move(onCanceled));
            return;
        }
    } else {
        // The player's own preview file wins over the catalogue's picUrl.
        auto local = utils::Pathes::GetPathToPreviewFreeMode(model.categoryId, model.picName);
        if (local && engine::Files::Exists(*local))
            url = "file://" + *local;
        else
            url = model.picUrl;
    }
    // As above, neither callback runs when there is nothing to load or the cell is inactive.
    if (url.empty() || !node()->activeInHierarchy()) return;
    Enqueue(url, model.picName, std::move(onCompleted), std::move(onCanceled));
}

void RemoteImageBehaviour::LoadFromServer(const std::string& url, LoadCompleteDelegate onCompleted,
                                          std::function<void()> onCanceled) {
    // Looked up once and kept; a loader set beforehand is not replaced.
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    if (auto* circle = loadingCircle.get()) circle->SetActive(true);
    // Must be set before the request starts, since OnResult compares against it.
    _currentLocalRequestedURL = url;
    engine::Ref<RemoteImageBehaviour> self(this);
    auto done = std::make_shared<LoadCompleteDelegate>(std::move(onCompleted));
    auto canceled = std::make_shared<std::function<void()>>(std::move(onCanceled));
    request_ = community::CommunityImageCache::Download(
        loader.get(), url, [self, url, done, canceled](std::shared_ptr<engine::Texture> texture, const std::string& error) {
            auto* b = self.get();
            // The cell is gone, so nothing may be shown; the caller still learns that the load has
            // ended.
            if (!b) {
                if (*canceled) (*canceled)();
                return;
            }
            // Released before OnResult, because onCompleted may call Load again, and a later reset
            // would drop that new request's handle.
            b->request_.reset();
            if (auto* circle = b->loadingCircle.get()) circle->SetActive(false);
            if (!texture) engine::Log::Error(std::string(TAG) + error + " - " + url);
            b->OnResult(url, std::move(texture), *done, *canceled);
        });
}

void RemoteImageBehaviour::Enqueue(const std::string& url, const std::string& picName,
                                   LoadCompleteDelegate onCompleted, std::function<void()> onCanceled) {
    _currentLocalRequestedURL = url;
    engine::Ref<RemoteImageBehaviour> self(this);
    // onDone and onError share one pair of delegates, so each delegate is moved once and both
    // closures can reach it.
    auto done = std::make_shared<LoadCompleteDelegate>(std::move(onCompleted));
    auto canceled = std::make_shared<std::function<void()>>(std::move(onCanceled));
    LocalImageDownloader::Request request;
    request.picName = picName;
    request.url = url;
    request.onDone = [self, url, done, canceled](const LocalImageDownloader::Result& r) {
        if (auto* b = self.get())
            b->OnResult(url, r.texture, *done, *canceled);
        else if (*canceled)
            (*canceled)();
    };
    // A null texture sends the failure down the same path as a success, including the URL check.
    request.onError = [self, url, done, canceled] {
        if (auto* b = self.get())
            b->OnResult(url, nullptr, *done, *canceled);
        else if (*canceled)
            (*canceled)();
    };
    LocalImageDownloader::Instance()->Enqueue(std::move(request));
}

void RemoteImageBehaviour::OnResult(const std::string& url, std::shared_ptr<engine::Texture> texture,
                                    const LoadCompleteDelegate& onCompleted,
                                    const std::function<void()>& onCanceled) {
    // With Load of A followed by Load of B, A's result finds B as the current URL and ends in
    // onCanceled without touching the picture.
    if (_destroyPending || url != _currentLocalRequestedURL) {
        if (onCanceled) onCanceled();
        return;
    }
    // Cleared before onCompleted runs, so a Load started from that callback keeps its own URL.
    _currentLocalRequestedURL.clear();
    const bool ok = texture != nullptr;
    // A cached community picture that does not decode goes, so the next load fetches it again.
    if (!ok && !cacheFile_.empty() && url == "file://" + cacheFile_) {
        engine::Log::Warning(std::string(TAG) + "Cached image does not decode, deleted: " + cacheFile_);
        engine::Files::Delete(cacheFile_);
    }
    cacheFile_.clear();
    if (ok) {
        _texture = std::move(texture);
        if (auto* raw = rawImage.get()) raw->SetTexture(_texture);
    } else {
        showsError_ = true;
        if (auto* raw = rawImage.get()) {
            raw->SetTexture(errorTexture);
            // The error picture takes no clicks; the next Load enables them again.
            raw->SetRaycastTarget(false);
        }
    }
    // The overlay fades in both cases, but after a failure it goes on catching clicks, even when
    // transparent.
    FadeOverlay(ok);
    // fromCache is false for every source, including a file from the community cache.
    if (onCompleted) onCompleted(false, ok);
}

void RemoteImageBehaviour::FadeOverlay(bool stopCatchingClicks) {
    auto* overlay = overlayImage.get();
    if (!overlay) return;
    engine::Tweens::Kill(overlay);
    engine::Tweens::Fade(overlay, 0.0f, overlayFadeSeconds);
    if (stopCatchingClicks) overlay->SetRaycastTarget(false);
}

void RemoteImageBehaviour::OnCloned(const engine::CloneMap& map) {
    // The references are passed through the clone map, so that a copied cell drives its own parts
    // and not those of its source.
    rawImage = map.Remap(rawImage);
    loadingCircle = map.Remap(loadingCircle);
    overlayImage = map.Remap(overlayImage);
    loader = map.Remap(loader);
    // A clone starts with nothing loaded.
    _texture.reset();
    _currentLocalRequestedURL.clear();
    cacheFile_.clear();
    // The handle is only let go here, without Abort; cloning must not stop a download.
    request_.reset();
}

void RemoteImageBehaviour::OnDestroy() {
    // Raised first, so that a result arriving from here on ends in onCanceled.
    _destroyPending = true;
    if (request_) request_->Abort();
    request_.reset();
    _texture.reset();
}

}  // namespace game::menu
