/*
 * Fills a menu grid cell from an ImageCellModel. The parts are looked up by path once the cell is
 * cloned; a part that is not found stays null and is skipped wherever it is used. Bind then stores
 * the model, sets the badges at once and asks the preview to load, which may finish later. Binding
 * the same picture again refreshes only the badges.
 */
#include "game/menu/ImageCellVH.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GlobalEvents.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/menu/RemoteImageBehaviour.h"

namespace game::menu {

namespace {

template <class T>
engine::Ref<T> Find(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    return engine::Ref<T>(n ? n->GetComponent<T>() : nullptr);
}

engine::Ref<engine::Node> FindNode(engine::Node* root, const char* path) {
    return engine::Ref<engine::Node>(root->Find(path));
}

void SetActive(const engine::Ref<engine::Node>& n, bool on) {
    if (auto* p = n.get()) p->SetActive(on);
}

}  // namespace

void ImageCellVH::FindParts() {
    engine::Node* root = node();
    preview = Find<RemoteImageBehaviour>(root, "Mask/Preview");
    button = Find<engine::ui::Button>(root, "Mask/Preview");
    overlayImage = Find<engine::ui::Image>(root, "Mask/OverlayImage");
    adIcon = FindNode(root, "AdIcon");
    newIcon = FindNode(root, "NewIcon");
    yourArtIcon = FindNode(root, "YourArtIcon");
    likes = FindNode(root, "Likes");
    likesCount = Find<engine::ui::Text>(root, "Likes/Count Text");
    published = FindNode(root, "Published");
    newLikesPointer = FindNode(root, "NewLikesPointer");
    progressBadge = FindNode(root, "Progress");
    progressText = Find<engine::ui::Text>(root, "Progress/Text");
}

// Looks the parts up under this cell's own root, so that a clone works on its own children.
void ImageCellVH::OnCloned(const engine::CloneMap&) {
    FindParts();
}

void ImageCellVH::Bind(const ImageCellModel& model, int cellIndex) {
    index = cellIndex;
    // The same picture bound again (a refresh of the page): its preview stays, only the badges follow.
    auto* shown = preview.get();
    // A preview without a texture fails this test, so binding the same picture again starts its
    // load anew.
    if (shown && shown->texture() && myModel.categoryId == model.categoryId && myModel.picName == model.picName &&
        myModel.picUrl == model.picUrl) {
        myModel = model;
        SetIcons(model);
        return;
    }
    if (auto* overlay = overlayImage.get()) {
        // A fade still running from the previous picture would go on changing the alpha set on the
        // next line.
        engine::Tweens::Kill(overlay);
        overlay->SetAlpha(1);
    }
    myModel = model;
    SetIcons(model);
    auto* p = preview.get();
    if (!p) return;
    // The load can outlast the cell, so the callback goes through a Ref and checks it first.
    engine::Ref<ImageCellVH> self(this);
    p->Load(model, [self](bool, bool success) {
        auto* cell = self.get();
        if (!cell) return;
        if (!success) engine::Log::Error(std::string(TAG) + "ImageCell downloading error");
    });
}

void ImageCellVH::SetIcons(const ImageCellModel& model) {
    SetActive(newLikesPointer, false);
    SetActive(adIcon, !model.isCommunity && !model.galleryPic && model.picType == model::ItemType::Ads);
    auto* gm = core::GameManager::Instance.get();
    // Only gallery pictures can count as published. Their like count is read from the preferences
    // under the picture name plus "LikesCount", and is 0 when nothing is stored.
    const bool wasPublished =
        model.galleryPic && gm && gm->data().WasImagePublishedBefore(model.categoryId, model.picName);
    SetActive(published, wasPublished);
    SetActive(likes, wasPublished);
    if (wasPublished) {
        if (auto* t = likesCount.get())
            t->SetText(std::to_string(engine::Preferences::GetInt(model.picName + "LikesCount", 0)));
    }
    SetActive(newIcon, !model.isUnlocked && model.isNew && !model.isCommunity);
    // A community file is matched to the player by its name: a URL ending in "/42.png" gives "42",
    // which must equal the user id.
    SetActive(yourArtIcon, model.isCommunity && model.GetCommunityFileName(true) == core::GameSessionData::UserId());
    // With by-numbers progress 0 and free-mode progress 35 the badge reads "35%"; with both at 0
    // it is hidden.
    const int progress = model.shownProgress();
    SetActive(progressBadge, progress > 0);
    if (auto* t = progressText.get(); t && progress > 0) t->SetText(std::to_string(progress) + "%");
}

// Call this after Bind, because SetIcons hides the pointer again. Each call with true raises the
// event, even if the pointer is already visible.
void ImageCellVH::ShowNewLikes(bool show) {
    SetActive(newLikesPointer, show);
    if (show) common::GlobalEvents::OnNewLikesDetected.Invoke();
}

}  // namespace game::menu
