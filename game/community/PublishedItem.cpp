/*
 * Fills one list cell from a published picture by starting two independent requests, one for the
 * image and one for its counts. The image request belongs to the cell and is aborted with it,
 * whereas the counts are fetched by a separate ImageLiker on its own node. Both callbacks hold a
 * Ref to the cell and leave it alone once it is gone. They may finish in either order.
 */
#include "game/community/PublishedItem.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/community/CommunityChecks.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/ImageLiker.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/PublishedImage.h"

namespace game::community {

namespace {

// A part of the likes reply that is a whole number (blanks around it allowed).
bool IsCount(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    // A sign is accepted, unlike in ImageLiker::ParseRateInfo, and does not count towards the nine
    // digits. A sign with nothing after it fails the next test.
    if (b < e && (s[b] == '-' || s[b] == '+')) ++b;
    if (b == e || e - b > 9) return false;
    for (size_t i = b; i < e; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

}  // namespace

void PublishedItem::Init(const model::PublishedImage& publishedImage, std::function<void(PublishedItem*)> onItemClick) {
    pictureId = publishedImage.GetPictureId();
    urlToFile = publishedImage.url;
    // An empty handler keeps the one from an earlier Init.
    if (onItemClick) _onItemClick = std::move(onItemClick);
    // Init may run again on the same cell, so the flag keeps the button from getting a second
    // listener and reporting each click twice.
    if (!wired_ && button) {
        wired_ = true;
        engine::Ref<PublishedItem> self(this);
        button->onClick.Add([self] {
            if (auto* s = self.get()) s->OnClick();
        });
    }
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    LoadImage();
    LoadLikes();
}

void PublishedItem::OnClick() {
    if (_onItemClick) _onItemClick(this);
}

void PublishedItem::LoadImage() {
    // A fade left from an earlier load has to be killed first, or it would go on lowering the
    // alpha that is set here.
    if (auto* o = overlayImage.get()) {
        engine::Tweens::Kill(o);
        o->SetAlpha(1);
        o->SetRaycastTarget(true);
    }
    // The previous download is given up so that its picture does not end up in a cell that now
    // stands for another one.
    if (request_) request_->Abort();
    engine::Ref<PublishedItem> self(this);
    request_ = CommunityImageCache::Download(
        loader.get(), urlToFile,
        [self](std::shared_ptr<engine::Texture> texture, const std::string& error) {
            auto* me = self.get();
            if (!me) return;
            me->request_.reset();
            if (auto* c = me->loadingCircle.get()) c->SetActive(false);
            if (!texture) {
                engine::Log::Warning(std::string(TAG) + error + " - " + me->urlToFile);
                if (auto* icon = me->loadErrorIcon.get()) icon->SetActive(true);
                return;
            }
            me->texture_ = std::move(texture);
            if (auto* raw = me->image.get()) raw->SetTexture(me->texture_);
            if (auto* o = me->overlayImage.get()) {
                engine::Tweens::Fade(o, 0.0f, kFadeSeconds);
                o->SetRaycastTarget(false);
            }
        },
        imageTimeout);
}

// The parts are judged separately: "7" sets likes and leaves dislikes, "x|3" sets dislikes alone.
// Without a bar, substr takes the whole reply as the first part.
void PublishedItem::ApplyRateInfo(const std::string& reply) {
    const auto bar = reply.find('|');
    const std::string first = reply.substr(0, bar);
    if (IsCount(first)) likes = CommunityChecks::ParseCount(first);
    if (bar != std::string::npos) {
        const std::string second = reply.substr(bar + 1);
        if (IsCount(second)) dislikes = CommunityChecks::ParseCount(second);
    }
}

void PublishedItem::LoadLikes() {
    auto* liker = ImageLiker::Initialize();
    // Initialize may already have picked the GameManager's loader; the cell's loader replaces it
    // before GetRateInfo builds the URL. The timeout stays as Initialize set it.
    liker->loader = loader;
    engine::Ref<PublishedItem> self(this);
    liker->SetPictureId(pictureId)
        ->SetFileName(core::GameSessionData::UserId())
        ->OnSuccess([self](const std::string& reply) {
            if (auto* me = self.get()) {
                me->ApplyRateInfo(reply);
                me->likesAnswered_ = true;
            }
        })
        ->OnError([self](const std::string& message) {
            engine::Log::Warning("OnLikesLoadError - " + message);
            // A failure counts as answered too, so likesAnswered tells that the waiting is over,
            // not that the counts are fresh.
            if (auto* me = self.get()) me->likesAnswered_ = true;
        })
        ->GetRateInfo();
}

void PublishedItem::OnDestroy() {
    if (request_) request_->Abort();
    request_.reset();
    texture_.reset();
}

}  // namespace game::community
