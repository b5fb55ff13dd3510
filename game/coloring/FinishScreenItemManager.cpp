/*
 * Runs one next-picture item on the finish screen, from its preview to the start of the picture.
 * SetItem stores the picture and the start callback, loads the preview and sets the ad icon. A tap
 * goes through OnItemClick to OpenPictureFlow, whose callback runs StartNewPic; that routine stops
 * the current replay, waits for the clean-up and then calls the stored callback.
 */
#include "game/coloring/FinishScreenItemManager.h"

#include <memory>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/common/CommonUiManager.h"
#include "game/common/OpenPictureFlow.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/model/ItemType.h"
#include "game/model/SavedData.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

void FinishScreenItemManager::SetItem(int collectionId, const std::string& itemName, std::function<void()> onStart) {
    auto* gm = core::GameManager::Instance.get();
    Item = gm && gm->itemsData ? gm->itemsData->FindItem(collectionId, itemName) : nullptr;
    // A picture the data does not know gets a bare item with its name and category, so Item is not
    // null after this method.
    if (!Item) {
        Item = std::make_shared<model::Item>();
        Item->itemName = itemName;
        Item->categoryId = collectionId;
    }
    // Set before LoadPreview and SetAdIcon, which both read it.
    CollectionId = collectionId;
    onStart_ = std::move(onStart);
    LoadPreview(itemName);
    SetAdIcon();
}

bool FinishScreenItemManager::isAdLocked() const {
    if (!Item || Item->type != model::ItemType::Ads) return false;
    auto* gm = core::GameManager::Instance.get();
    // Without saved data an unlock cannot be confirmed, so an ad picture counts as locked. With
    // it, having been either unlocked or coloured is enough to open the picture freely.
    if (!gm || !gm->itemsData) return true;
    const auto& saved = gm->itemsData->GetSavedData();
    return !saved.HasUnlockedItem(CollectionId, Item->itemName) &&
           !saved.HasColoredItem(CollectionId, Item->itemName);
}

void FinishScreenItemManager::SetAdIcon() {
    if (auto* n = adIcon.get()) n->SetActive(isAdLocked());
}

// Tries the preview file on the device, then the content pack. The loading state is set first, so
// an item used again does not show the last picture's result; each path ends in ShowLoaded or
// ShowNotLoaded.
void FinishScreenItemManager::LoadPreview(const std::string& itemName) {
    const int collectionId = CollectionId;
    if (auto* c = loadingCircle.get()) c->SetActive(true);
    if (auto* o = overlayImage.get()) {
        engine::Tweens::Kill(o);
        o->SetAlpha(1);
        o->SetRaycastTarget(true);
    }
    if (auto* n = notLoadedIcon.get()) n->SetActive(false);
    // A preview file of the picture on the device comes first.
    if (auto path = utils::Pathes::GetPathToPreviewByNumbers(collectionId, itemName);
        path && engine::Files::IsFile(*path)) {
        auto bytes = engine::Files::ReadBytes(*path);
        engine::PngImage png;
        if (bytes) png = engine::Png::Decode(std::span<const uint8_t>(bytes->data(), bytes->size()));
        engine::Image image;
        // Both the decode and the copy into an image must succeed. An unreadable or damaged file
        // is logged and the content pack is tried instead.
        if (png.Ok() && image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
            if (auto* r = preview.get()) r->SetTexture(std::make_shared<engine::Texture>(std::move(image)));
            ShowLoaded();
            return;
        }
        engine::Log::Warning(std::string(TAG) + "Not a PNG preview: " + *path);
    }
    auto key = utils::Pathes::GetPreviewContentKey(collectionId, itemName);
    if (!key) {
        ShowNotLoaded();
        return;
    }
    handle_ = engine::ContentPacks::Load(*key);
    if (!handle_) {
        ShowNotLoaded();
        return;
    }
    engine::Ref<FinishScreenItemManager> self(this);
    // The item may be destroyed before the load ends, so the callback tests its Ref. A load that
    // succeeds without a texture counts as not loaded.
    handle_->OnDone([self](engine::ContentPackOperation& op) {
        auto* item = self.get();
        if (!item) return;
        if (op.Succeeded() && op.GetTexture()) {
            if (auto* r = item->preview.get()) r->SetTexture(op.GetTexture());
            item->ShowLoaded();
        } else {
            item->ShowNotLoaded();
        }
    });
}

void FinishScreenItemManager::HideLoadingCircle() {
    // Its spin ends with it.
    if (auto* c = loadingCircle.get()) {
        engine::Tweens::Kill(c);
        c->SetActive(false);
    }
}

void FinishScreenItemManager::ShowLoaded() {
    loaded_ = true;
    HideLoadingCircle();
    if (auto* o = overlayImage.get()) {
        engine::Tweens::Kill(o);
        engine::Tweens::Fade(o, 0, kOverlayFadeSeconds);
        o->SetRaycastTarget(false);
    }
}

// Leaves the overlay as LoadPreview set it, opaque and catching raycasts, with the icon to show
// the failure.
void FinishScreenItemManager::ShowNotLoaded() {
    loaded_ = false;
    HideLoadingCircle();
    if (auto* n = notLoadedIcon.get()) n->SetActive(true);
}

void FinishScreenItemManager::OnItemClick() {
    // A tap is ignored while another picture is opening, a dialog is active or the scene is
    // changing, so two openings cannot overlap.
    if (!Item || common::OpenPictureFlow::isOpening) return;
    auto* gm = core::GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    if (core::GameSessionData::activeDialog || (ui && ui->isSceneTransitionActive())) return;
    const int type = static_cast<int>(Item->type);
    if (type != 0 && type != 1 && type != 2) return;
    if (gm)
        if (auto* s = gm->soundVibroManager.get()) s->PlayClick();
    engine::Ref<FinishScreenItemManager> self(this);
    // The flow keeps the callback and may run it later, so it holds a Ref and starts the routine
    // only if this item still exists.
    common::OpenPictureFlow::Picture picture{CollectionId, Item->itemName, false, [self] {
                                                 if (auto* i = self.get()) i->StartRoutine(i->StartNewPic());
                                             }};
    // Asked again at the tap instead of trusting the icon, since the picture may have been
    // unlocked after SetItem.
    if (isAdLocked())
        common::OpenPictureFlow::OpenAdLocked(picture);
    else
        common::OpenPictureFlow::OpenFree(picture);
}

engine::Routine FinishScreenItemManager::StartNewPic() {
    // The replay reads stroke files the clean-up removes: it stops first.
    engine::Ref<GeneralColoringManager> manager = GeneralColoringManager::Instance;
    if (auto* m = manager.get()) {
        m->StopReproduceColoring();
        // Lowered before the clean-up is requested, so the wait below cannot pass on a value left
        // from an earlier one. When no clean-up is requested, the flag is raised by hand or the
        // wait would not end.
        m->wasNonPreserveTexturesDeleted = false;
        auto* t = PaintTexturesManager::Instance();
        // A start that never got its model has no list of files to keep: nothing is removed.
        if (t && m->isInitDone())
            t->DeleteNotPreservationPaintTextures();
        else
            m->wasNonPreserveTexturesDeleted = true;
        auto cleaned = [manager] {
            auto* g = manager.get();
            // A manager destroyed during the wait counts as done, so the routine still reaches the
            // start callback.
            return !g || g->wasNonPreserveTexturesDeleted;
        };
        co_await engine::Wait::Until(cleaned);
    }
    if (onStart_) onStart_();
}

void FinishScreenItemManager::OnDestroy() {
    // The preview may be showing the content pack's texture, so the image lets go of it before the
    // handle is released.
    if (auto* r = preview.get()) r->SetTexture(nullptr);
    if (handle_) engine::ContentPacks::Release(handle_);
    handle_.reset();
}

}  // namespace game::coloring
