/*
 * Drives one gallery cell from address to visible picture. Init stores the values and calls
 * DownloadImage, which covers the cell and then takes the picture from a local preview, the cache
 * file or the server. Whichever source succeeds ends in Show, which uncovers it. At most one
 * request is held in request_, and it is aborted before a new load and when the cell is disabled
 * or destroyed.
 */
#include "game/community/UploadedItem.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/UploadedFile.h"
#include "game/core/GameManager.h"

namespace game::community {

void UploadedItem::Awake() { Wire(); }

// Runs from both Awake and Init, because button may not be set yet at the first call. wired_ keeps
// a second call from adding the handler again, which would report each click twice.
void UploadedItem::Wire() {
    if (wired_ || !button) return;
    wired_ = true;
    if (auto* b = button.get()) {
        engine::Ref<UploadedItem> self(this);
        b->onClick.Add([self] {
            if (auto* s = self.get()) s->OnClick();
        });
    }
}

void UploadedItem::Init(const std::string& u, int l, int d, const std::string& p,
                        std::function<void(UploadedItem*)> onItemClick) {
    url = u;
    likes = l;
    dislikes = d;
    place = p;
    Wire();
    if (onItemClick) _onItemClick = std::move(onItemClick);
    // Comes last because it reads url. It also branches on isCommunityItem, which is no parameter
    // here and so has to be set before Init.
    DownloadImage();
}

void UploadedItem::SetYourArtBadge(bool on) {
    if (auto* b = yourArtBadge.get()) b->SetActive(on);
}

std::string UploadedItem::GetPictureId() const {
    UploadedFile f;
    f.url = url;
    return f.GetPictureId();
}

std::string UploadedItem::GetFileName(bool removeExtension) const {
    UploadedFile f;
    f.url = url;
    return f.GetFileName(removeExtension);
}

// The whole head has to be a number: "12_1_color" gives 12, while "12a_1_color", an empty id or a
// value too large for int gives 0.
int UploadedItem::GetCategoryId() const {
    const std::string id = GetPictureId();
    const std::string head = id.substr(0, id.find('_'));
    int value = 0;
    auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), value);
    if (ec != std::errc() || end != head.data() + head.size()) return 0;
    return value;
}

// Splits at the first "_" only, so "12_1_color" gives "1_color".
std::string UploadedItem::GetPictureName() const {
    const std::string id = GetPictureId();
    const auto bar = id.find('_');
    return bar == std::string::npos ? std::string() : id.substr(bar + 1);
}

std::optional<std::string> UploadedItem::CachePath() const { return CommunityImageCache::PathOfUrl(url); }

void UploadedItem::DownloadImage() {
    if (request_) request_->Abort();
    request_.reset();
    // A reused cell may still be fading from its last picture. The tween is killed first so that
    // it cannot go on lowering the alpha set here.
    if (auto* o = overlayImage.get()) {
        engine::Tweens::Kill(o);
        o->SetAlpha(1);
        o->SetRaycastTarget(true);
    }
    if (!isCommunityItem) {
        // The player's own picture before it is published: url is its preview file, read only.
        auto texture = CommunityImageCache::Decode(url);
        if (!texture) {
            engine::Log::Error(std::string(TAG) + "Preview file not loaded - " + url);
            return;
        }
        Show(std::move(texture));
        return;
    }
    // An inactive community cell reads no cache and starts no request, so DownloadImage has to be
    // called again once it is active.
    if (!node()->activeInHierarchy()) return;
    if (auto path = CachePath(); path && engine::Files::IsFile(*path)) {
        const auto* l = loader.get();
        if (auto texture = CommunityImageCache::LoadOrDiscard(*path, l ? l->config().maxImagePixels : 0)) {
            Show(std::move(texture));
            return;
        }
        // The bad file is gone: fetch the picture again.
    }
    LoadFromServer();
}

void UploadedItem::LoadFromServer() {
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    if (auto* c = loadingCircle.get()) c->SetActive(true);
    engine::Ref<UploadedItem> self(this);
    // The reply is matched against the address it was asked for. If the cell has since been given
    // another url, the late picture is dropped instead of covering the new one.
    const std::string wanted = url;
    request_ = CommunityImageCache::Download(
        loader.get(), url, [self, wanted](std::shared_ptr<engine::Texture> texture, const std::string& error) {
            auto* me = self.get();
            if (!me || me->url != wanted) return;
            me->request_.reset();
            if (!texture) {
                engine::Log::Error(error + " - " + wanted);
                return;
            }
            me->Show(std::move(texture));
        });
}

// The cover stops catching touches at once, while its fade still runs for 1.5 seconds. Keeping the
// texture in texture_ is what makes loaded() true.
void UploadedItem::Show(std::shared_ptr<engine::Texture> texture) {
    texture_ = std::move(texture);
    if (auto* raw = image.get()) raw->SetTexture(texture_);
    if (auto* c = loadingCircle.get()) c->SetActive(false);
    if (auto* o = overlayImage.get()) {
        engine::Tweens::Kill(o);
        engine::Tweens::Fade(o, 0.0f, kFadeSeconds);
        o->SetRaycastTarget(false);
    }
}

void UploadedItem::OnClick() {
    if (_onItemClick) _onItemClick(this);
}

// Only the running request is dropped; a picture already shown stays in texture_.
void UploadedItem::OnDisable() {
    if (request_) request_->Abort();
    request_.reset();
}

void UploadedItem::OnDestroy() {
    if (request_) request_->Abort();
    request_.reset();
    // Both the cell's own pointer and the image's texture are cleared, so neither keeps the
    // picture in memory.
    texture_.reset();
    if (auto* raw = image.get()) raw->SetTexture(nullptr);
}

}  // namespace game::community
