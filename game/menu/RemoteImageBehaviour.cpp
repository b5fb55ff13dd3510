#include "game/menu/RemoteImageBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/ImageCellModel.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/utils/Pathes.h"

namespace game::menu {

void RemoteImageBehaviour::Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted,
                                std::function<void()> onCanceled) {
    if (auto* raw = rawImage.get()) {
        raw->SetRaycastTarget(true);
        raw->SetTexture(nullptr);
    }
    if (auto* circle = loadingCircle.get()) circle->SetActive(false);
    if (auto* overlay = overlayImage.get()) {
        engine::Tweens::Kill(overlay);
        overlay->SetAlpha(1);
        overlay->SetRaycastTarget(true);
    }
    _texture.reset();
    showsError_ = false;
    // Whatever the source, a pending result of an earlier call is dropped.
    _currentLocalRequestedURL.clear();

    std::string url;
    if (model.isCommunity) {
        // The community cache; cells of images not cached yet stay under their overlay until
        // the community cells fetch them.
        auto cached = utils::Pathes::GetPathToCachedCommunityImage(
            std::to_string(model.categoryId) + "_" + model.picName, model.GetCommunityFileName(false));
        if (cached && engine::Files::Exists(*cached)) url = "file://" + *cached;
    } else {
        auto local = utils::Pathes::GetPathToPreviewFreeMode(model.categoryId, model.picName);
        if (local && engine::Files::Exists(*local))
            url = "file://" + *local;
        else
            url = model.picUrl;
    }
    if (url.empty() || !node()->activeInHierarchy()) return;
    Enqueue(url, model.picName, std::move(onCompleted), std::move(onCanceled));
}

void RemoteImageBehaviour::Enqueue(const std::string& url, const std::string& picName,
                                   LoadCompleteDelegate onCompleted, std::function<void()> onCanceled) {
    _currentLocalRequestedURL = url;
    engine::Ref<RemoteImageBehaviour> self(this);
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
    if (_destroyPending || url != _currentLocalRequestedURL) {
        if (onCanceled) onCanceled();
        return;
    }
    _currentLocalRequestedURL.clear();
    const bool ok = texture != nullptr;
    if (ok) {
        _texture = std::move(texture);
        if (auto* raw = rawImage.get()) raw->SetTexture(_texture);
    } else {
        showsError_ = true;
        if (auto* raw = rawImage.get()) {
            raw->SetTexture(errorTexture);
            raw->SetRaycastTarget(false);
        }
    }
    FadeOverlay(ok);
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
    rawImage = map.Remap(rawImage);
    loadingCircle = map.Remap(loadingCircle);
    overlayImage = map.Remap(overlayImage);
    // A clone starts with nothing loaded.
    _texture.reset();
    _currentLocalRequestedURL.clear();
}

void RemoteImageBehaviour::OnDestroy() {
    _destroyPending = true;
    _texture.reset();
}

}  // namespace game::menu
