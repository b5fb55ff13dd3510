/*
 * Runs the dialog for one community picture: a large view, a strip of other players' versions, a
 * like button and a colouring button. OpenDialog stores the record, builds the primary cell and
 * asks the loader of the picture's hub for more versions, which OnOtherVersions appends when they
 * arrive. currentItem is the shared selection that the image, the like count and the button's
 * dimming are drawn from, so it is set before they are refreshed. Pulling the strip aside and
 * letting it return rebuilds it, and a generation counter discards answers meant for an earlier
 * strip.
 */
#include "game/menu/CommunityDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImageNotification.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/ImageLiker.h"
#include "game/community/UploadedData.h"
#include "game/community/UploadedItem.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"

namespace game::menu {

using community::Hub;
using community::UploadedItem;

// The first flag set wins, and a record with none belongs to this game's own hub. The result
// selects both the listing request and what the colouring button does.
Hub CommunityDialog::HubOf(const ImageCellModel& m) {
    if (m.isCrossHubQuabel) return Hub::Quabel;
    if (m.isCrossHubDorsel) return Hub::Dorsel;
    if (m.isCrossHubNimra) return Hub::Nimra;
    if (m.isCrossHubTavrin) return Hub::Tavrin;
    if (m.isCrossHubWendrit) return Hub::Wendrit;
    if (m.isCrossHubTorvik) return Hub::Torvik;
    if (m.isCrossHubOstrel3D) return Hub::Ostrel3D;
    if (m.isCrossHubQuabel3D) return Hub::Quabel3D;
    return Hub::Own;
}

// The loader is looked up on first use and kept. If the game manager is not there yet, a later
// call tries again.
community::CommunityImagesLoader* CommunityDialog::Loader() {
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    return loader.get();
}

void CommunityDialog::InitDialog() {
    DialogManager::InitDialog();
    engine::Ref<CommunityDialog> self(this);
    if (auto* b = coloringButton.get())
        coloringHandler_ = b->onClick.Add([self] {
            if (auto* d = self.get()) d->OnColoringClick();
        });
    if (auto* b = likeButton.get())
        likeHandler_ = b->onClick.Add([self] {
            if (auto* d = self.get()) d->RateImage(true);
        });
    if (auto* s = contentScroll.get())
        scrollHandler_ = s->onValueChanged.Add([self](engine::Vec2) {
            if (auto* d = self.get()) d->OnScrollValueChanged();
        });
}

void CommunityDialog::OnDestroy() {
    // Removal uses the ids stored by InitDialog, so handlers added by others stay in place.
    if (auto* b = coloringButton.get()) b->onClick.Remove(coloringHandler_);
    if (auto* b = likeButton.get()) b->onClick.Remove(likeHandler_);
    if (auto* s = contentScroll.get()) s->onValueChanged.Remove(scrollHandler_);
}

void CommunityDialog::OpenDialog(const ImageCellModel& model, std::function<void()> onColoringButtonClick) {
    ShowDialog();
    primaryItemModel = model;
    _onColoringClick = std::move(onColoringButtonClick);
    // The pull distance grows with the screen width: 300 at a width of 1440, and 225 at 1080.
    valueToRefreshCommunityItems = static_cast<float>(engine::Screen::Width()) * 300.0f / 1440.0f;
    engine::SetActiveIfAlive(adIcon, !model.isUnlocked && model.picType == model::ItemType::Ads);
    // The order matters: the old strip goes first, then CreatePrimaryItem sets currentItem, which
    // the calls after it read.
    RemoveAllCells();
    CreatePrimaryItem();
    ShowMainImage();
    ShowLikes();
    SetLikeButtonAlpha();
    LoadOtherVersions();
    const std::pair<engine::Ref<engine::Node>*, bool> badges[] = {
        {&velmoDorselBadge, model.isCrossHubDorsel},   {&velmoNimraBadge, model.isCrossHubNimra},
        {&velmoQuabelBadge, model.isCrossHubQuabel},   {&velmoTavrinBadge, model.isCrossHubTavrin},
        {&velmoWendritBadge, model.isCrossHubWendrit}, {&velmoTorvikBadge, model.isCrossHubTorvik},
        {&ostrel3dBadge, model.isCrossHubOstrel3D},    {&velmoQuabel3DBadge, model.isCrossHubQuabel3D}};
    for (auto& [badge, on] : badges) engine::SetActiveIfAlive(*badge, on);
}

// Returns null when the template or parent is missing or the template makes no cell, so callers
// must check the result.
UploadedItem* CommunityDialog::AddCell(const std::string& url, int likes, int dislikes, bool yourArt) {
    auto* parent = itemsParent.get();
    if (!cellTemplate || !parent) return nullptr;
    UploadedItem* cell = cellTemplate(parent);
    if (!cell) return nullptr;
    cell->isCommunityItem = true;
    cell->isPlayerItem = yourArt;
    // The flags and the loader are set before Init hands the cell its URL, so they are in place
    // for whatever Init does with it.
    cell->loader = Loader();
    cells_.emplace_back(cell);
    LayoutCells();
    engine::Ref<CommunityDialog> self(this);
    cell->Init(url, likes, dislikes, kPlace, [self](UploadedItem* item) {
        if (auto* d = self.get()) d->OnItemClick(item);
    });
    cell->SetYourArtBadge(yourArt);
    return cell;
}

void CommunityDialog::CreatePrimaryItem() {
    const std::string userId = core::GameSessionData::UserId();
    // A picture is the player's own when its file name, taken in this form, equals the user id.
    const bool own = primaryItemModel.GetCommunityFileName(true) == userId;
    auto* cell = AddCell(primaryItemModel.picUrl, primaryItemModel.likes, primaryItemModel.dislikes, own);
    if (cell) cell->isPrimaryItem = true;
    // Without a cell this becomes null, which the methods that read currentItem check for.
    currentItem = cell;
}

// Places the live cells from left to right and sizes the strip to fit. With a cell size of 200 and
// spacing 20, two cells stand at 20 and 240 and the width becomes 460. Cells that are gone are
// skipped without leaving a gap.
void CommunityDialog::LayoutCells() {
    float x = cellSpacing;
    for (auto& ref : cells_) {
        auto* cell = ref.get();
        if (!cell) continue;
        if (auto* rt = cell->node()->GetComponent<engine::ui::RectTransform>()) {
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({cellSize, cellSize});
            rt->SetAnchoredPosition({x, 0});
        }
        x += cellSize + cellSpacing;
    }
    if (auto* parent = itemsParent.get())
        if (auto* rt = parent->GetComponent<engine::ui::RectTransform>()) rt->SetSizeDelta({x, rt->sizeDelta().y});
}

void CommunityDialog::RemoveAllCells() {
    // Raising the counter makes listing requests still under way stale, so their answers cannot
    // add cells to the next strip.
    ++generation_;
    for (auto& ref : cells_)
        if (auto* cell = ref.get()) engine::Node::Destroy(cell->node());
    cells_.clear();
    currentItem = nullptr;
}

// The pointers are for immediate use, because RemoveAllCells destroys the nodes they belong to.
std::vector<UploadedItem*> CommunityDialog::Items() const {
    std::vector<UploadedItem*> out;
    for (auto& ref : cells_)
        if (auto* cell = ref.get()) out.push_back(cell);
    return out;
}

bool CommunityDialog::IsOwnCell(const UploadedItem* item) const {
    return item && item->GetFileName(true) == core::GameSessionData::UserId();
}

void CommunityDialog::ShowMainImage() {
    auto* overlay = overlayImage.get();
    if (overlay) {
        engine::Tweens::Kill(overlay);
        // The overlay covers the old picture before the new one is looked up, and it fades only
        // once a texture has been found.
        overlay->SetAlpha(1);
    }
    auto* cell = currentItem.get();
    auto path = cell ? cell->CachePath() : std::nullopt;
    std::shared_ptr<engine::Texture> texture;
    if (path && engine::Files::IsFile(*path)) {
        auto* l = Loader();
        // One decode: a bad file is deleted and this picture stays covered, never waited on.
        texture = community::CommunityImageCache::LoadOrDiscard(*path, l ? l->config().maxImagePixels : 0);
    } else {
        engine::Log::Error("Main image file not exists!");
    }
    // The cell may have its picture without a cache file (a URL whose names cannot be cached).
    if (!texture && cell && cell->loaded()) texture = cell->texture();
    // Without a texture the overlay stays up, so the previous picture is not shown under the new
    // selection.
    if (!texture) return;
    _mainTexture = std::move(texture);
    if (auto* raw = mainImage.get()) raw->SetTexture(_mainTexture);
    if (overlay) engine::Tweens::Fade(overlay, 0.0f, kMainImageFadeSeconds);
}

void CommunityDialog::ShowLikes() {
    auto* t = likesText.get();
    auto* cell = currentItem.get();
    if (t && cell) t->SetText(std::to_string(cell->likes));
}

void CommunityDialog::SetLikeButtonAlpha() {
    auto* g = likeButtonGroup.get();
    auto* cell = currentItem.get();
    if (!g || !cell) return;
    auto* l = Loader();
    const bool rated = l && l->WasRatedBefore(cell->GetPictureId(), cell->GetFileName(true),
                                              primaryItemModel.isCrossHubOstrel3D,
                                              primaryItemModel.isCrossHubQuabel3D);
    // This only changes the look. The button still takes clicks, so RateImage repeats both tests
    // and explains the refusal with a toast.
    g->SetAlpha(rated || IsOwnCell(cell) ? kDimmedAlpha : 1.0f);
}

void CommunityDialog::LoadOtherVersions() {
    auto* l = Loader();
    auto* cell = currentItem.get();
    if (!l || !cell) return;
    const int generation = generation_;
    engine::Ref<CommunityDialog> self(this);
    auto done = [self, generation](std::shared_ptr<community::UploadedData> listing) {
        auto* d = self.get();
        // An answer counts only for the strip that asked for it and while the dialog is visible.
        // If the request was made at generation 4 and a pull has since raised it to 5, the answer
        // is dropped.
        if (!d || generation != d->generation_ || !d->node() || !d->node()->activeInHierarchy()) return;
        d->OnOtherVersions(std::move(listing));
    };
    const std::string id = cell->GetPictureId();
    // The versions must come from the hub that holds the picture, so each hub has its own request.
    switch (HubOf(primaryItemModel)) {
        case Hub::Quabel: l->LoadRandomImagesVelmoQuabelById(id, done); break;
        case Hub::Dorsel: l->LoadRandomImagesVelmoDorselById(id, done); break;
        case Hub::Nimra: l->LoadRandomImagesVelmoNimraById(id, done); break;
        case Hub::Tavrin: l->LoadRandomImagesVelmoTavrinById(id, done); break;
        case Hub::Wendrit: l->LoadRandomImagesVelmoWendritById(id, done); break;
        case Hub::Torvik: l->LoadRandomImagesVelmoTorvikById(id, done); break;
        case Hub::Ostrel3D: l->LoadRandomImagesOstrel3DById(id, done); break;
        case Hub::Quabel3D: l->LoadRandomImagesVelmoQuabel3DById(id, done); break;
        case Hub::Own: l->DownloadRandomImagesByPictureId(id, done); break;
    }
}

void CommunityDialog::OnOtherVersions(std::shared_ptr<community::UploadedData> listing) {
    auto* current = currentItem.get();
    if (listing && !listing->files.empty()) {
        // Sorting comes before the loop, because cells stand in the order in which they are added.
        listing->SortFilesBy3();
        const std::string userId = core::GameSessionData::UserId();
        const std::string currentName = current ? current->GetFileName(false) : std::string();
        for (const auto& file : listing->files) {
            // The selected picture already has its cell in the strip, so its own file in the
            // listing is passed over.
            if (file.GetFileName(false) == currentName) continue;
            AddCell(file.url, file.GetLikes(), 0, file.GetFileName(true) == userId);
        }
    } else {
        engine::Log::Warning("Loaded files count is 0.");
    }
    // The icon fades after an empty or failed listing too, so it does not stay on screen as if
    // loading went on.
    if (auto* icon = refreshIcon.get()) {
        engine::Tweens::Kill(icon);
        engine::Tweens::Fade(icon, 0.0f, kRefreshIconFadeSeconds);
    }
}

void CommunityDialog::OnItemClick(UploadedItem* item) {
    PlayClick();
    // Tapping the selected cell again plays the click but reloads nothing.
    if (!item || item == currentItem.get()) return;
    // The selection changes before the refresh calls below, which read it, and a toast about the
    // previous picture is stopped.
    currentItem = item;
    if (auto* n = communityNotification.get()) n->StopShow();
    ShowMainImage();
    SetLikeButtonAlpha();
    ShowLikes();
}

void CommunityDialog::RateImage(bool isLike) {
    PlayClick();
    auto* cell = currentItem.get();
    if (!cell) return;
    auto* toast = communityNotification.get();
    // The player's own art is tested first, so it gets its own message and no rating is sent.
    if (IsOwnCell(cell)) {
        if (toast) toast->ShowCantLikeYourArt();
        return;
    }
    auto* l = Loader();
    const bool o3d = primaryItemModel.isCrossHubOstrel3D, q3d = primaryItemModel.isCrossHubQuabel3D;
    if (l && l->WasRatedBefore(cell->GetPictureId(), cell->GetFileName(true), o3d, q3d)) {
        if (toast) toast->ShowAlreadyRate();
        return;
    }
    // The reply handlers hold only the button, so they need nothing from the dialog, which may
    // have closed by then. Success and error both make the button usable again.
    engine::Ref<engine::ui::Button> button = likeButton;
    auto again = [button](const std::string&) {
        if (auto* b = button.get()) b->SetInteractable(true);
    };
    auto* liker = community::ImageLiker::Initialize();
    liker->loader = l;
    liker->SetPictureId(cell->GetPictureId())
        ->SetFileName(cell->GetFileName(true))
        ->SetIsOstrel3DImage(o3d)
        ->SetIsQuabel3DImage(q3d)
        ->OnSuccess(again)
        ->OnError(again);
    const ImageCellModel& m = primaryItemModel;
    // The hub is that of the opened picture, whichever cell is selected, because the other
    // versions were fetched from that same hub.
    if (m.isCrossHubDorsel)
        liker->RateVelmoDorsel(isLike);
    else if (m.isCrossHubQuabel)
        liker->RateVelmoQuabel(isLike);
    else if (m.isCrossHubNimra)
        liker->RateVelmoNimra(isLike);
    else if (m.isCrossHubTavrin)
        liker->RateVelmoTavrin(isLike);
    else if (m.isCrossHubWendrit)
        liker->RateVelmoWendrit(isLike);
    else if (m.isCrossHubTorvik)
        liker->RateVelmoTorvik(isLike);
    else if (m.isCrossHubOstrel3D)
        liker->RateOstrel3D(isLike);
    else if (m.isCrossHubQuabel3D)
        liker->RateQuabel3D(isLike);
    else
        liker->Rate(isLike);
    // The count rises at the tap without waiting for the reply.
    cell->likes += 1;
    // The stored record is raised as well, because a pull rebuilds the primary cell from it and
    // would otherwise show the old count.
    if (cell->isPrimaryItem) primaryItemModel.likes += 1;
    if (auto* b = likeButton.get()) b->SetInteractable(false);
    if (auto* g = likeButtonGroup.get()) g->SetAlpha(kDimmedAlpha);
    ShowLikes();
    if (toast) toast->ShowRateNotif(isLike);
}

void CommunityDialog::OnColoringClick() {
    const Hub hub = HubOf(primaryItemModel);
    // A picture from another hub cannot be coloured here, so the button leads to that hub's store
    // page and the dialog stays open.
    if (hub != Hub::Own) {
        PlayClick();
        if (openStorePage) openStorePage(hub);
        return;
    }
    // The action is copied before it runs, so it stays valid even if opening the picture replaces
    // the stored one.
    auto action = _onColoringClick;
    if (action) action();
    CloseDialog();
}

// Pull to refresh in two steps: moving past the threshold arms it, and coming back to 0 fires it.
// With a threshold of 225, a pull of 90 shows the icon at alpha 0.4, 230 arms the refresh, and the
// return to 0 rebuilds the strip.
void CommunityDialog::OnScrollValueChanged() {
    auto* scroll = contentScroll.get();
    if (!scroll || !scroll->content) return;
    // Rounding lets the strip count as back at exactly 0 when it settles a fraction away from it.
    const float x = std::nearbyint(scroll->content->anchoredPosition().x);  // halves to even
    const float threshold = valueToRefreshCommunityItems;
    if (x < threshold && !needRefreshCommunity) {
        if (auto* icon = refreshIcon.get())
            icon->SetAlpha(threshold > 0 ? std::clamp(x / threshold, 0.0f, 1.0f) : 0.0f);
    }
    if (x > threshold) needRefreshCommunity = true;
    if (x == 0 && needRefreshCommunity) {
        // Disarmed before the rebuild, because laying out the cells resizes the content, and a
        // scroll event from that must not start a second one.
        needRefreshCommunity = false;
        RemoveAllCells();
        // The selection returns to the opened picture, whichever version was chosen before the
        // pull.
        CreatePrimaryItem();
        ShowMainImage();
        ShowLikes();
        SetLikeButtonAlpha();
        LoadOtherVersions();
    }
}

void CommunityDialog::CloseDialog() {
    // This also outdates a pending listing, so a late answer adds no cells to the closed dialog.
    RemoveAllCells();
    if (auto* g = likeButtonGroup.get()) g->SetAlpha(kDimmedAlpha);
    if (auto* t = likesText.get()) t->SetText("");
    DialogManager::CloseDialog();
}

}  // namespace game::menu
