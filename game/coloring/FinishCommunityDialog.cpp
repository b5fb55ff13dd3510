/*
 * Shows the player's finished picture beside the versions the community loader lists, and lets the
 * player browse, like and publish. OpenDialog builds the state anew: it makes the player's cell,
 * then asks for a listing whose answer reaches OnListing and fills items. currentItem is the
 * shared selection; clicks, BackToPlayerArt and OnPublished change it, and UpdateViewButtons,
 * ShowLikes and LoadMainImage draw from it. Publishing runs from the checks in
 * OnPublishButtonClick through PublishImage to OnPublished, which can move the player's cell into
 * the list. Callbacks hold a Ref to the dialog and test it, since answers can arrive after it is
 * gone.
 */
#include "game/coloring/FinishCommunityDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/GlobalEvents.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImageNotification.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/ImageLiker.h"
#include "game/community/ImageUploader.h"
#include "game/community/UploadedData.h"
#include "game/community/UploadedItem.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

using community::CommunityImageCache;
using community::UploadedItem;
using core::GameSessionData;

namespace {

// Accepts an empty Ref, so callers need no check for a node the scene leaves unset.
void SetActive(const engine::Ref<engine::Node>& n, bool on) {
    if (auto* p = n.get()) p->SetActive(on);
}
// Takes a component but switches the whole node that carries it.
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (auto* p = c.get()) p->node()->SetActive(on);
}

// With no open picture the name is an empty string, so callers never touch a null item.
std::string PictureName() {
    const auto& item = GameSessionData::Item;
    return item ? item->itemName : std::string();
}

}  // namespace

// Reads the preference anew at each call, so a count changed elsewhere is seen. Until one is
// stored, the default allowance applies.
int FinishCommunityDialog::PublicationsLeft() {
    return engine::Preferences::GetInt(utils::CommonStrings::PublishesCountKey, core::GameManagerData::DefaultPublishesCount);
}

// The GameManager's config answers when there is one. Otherwise the preference decides: only 1
// means consent, and a missing key reads as 0. SetPublicationRulesAgree picks its target by the
// same test, so the two must change together.
bool FinishCommunityDialog::WasPublicationRulesAgree() {
    if (auto* gm = core::GameManager::Instance.get()) return gm->config.WasPublicationRulesAgree();
    return engine::Preferences::GetInt(utils::CommonStrings::PublicationRulesKey, 0) == 1;
}

void FinishCommunityDialog::SetPublicationRulesAgree() {
    if (auto* gm = core::GameManager::Instance.get())
        gm->config.SetPublicationRulesAgree();
    else
        engine::Preferences::SetInt(utils::CommonStrings::PublicationRulesKey, 1);
}

// Takes the loader from the GameManager on first need and keeps it; one assigned from outside
// wins. With neither, the result is null and the next call tries again, so callers have to test
// it.
community::CommunityImagesLoader* FinishCommunityDialog::Loader() {
    if (!loader)
        if (auto* gm = core::GameManager::Instance.get()) loader = gm->communityImagesLoader;
    return loader.get();
}

void FinishCommunityDialog::InitDialog() {
    DialogManager::InitDialog();
    engine::Ref<FinishCommunityDialog> self(this);
    // Keeps the handler id with its button so that OnDestroy can remove exactly these handlers.
    // The lambda captures a Ref instead of this, so a click after the dialog has gone does
    // nothing.
    auto bind = [&](const engine::Ref<engine::ui::Button>& b, void (FinishCommunityDialog::*fn)()) {
        if (auto* button = b.get())
            handlers_.emplace_back(b, button->onClick.Add([self, fn] {
                if (auto* d = self.get()) (d->*fn)();
            }));
    };
    bind(likeButton, &FinishCommunityDialog::RateCurrentItem);
    bind(publishButton, &FinishCommunityDialog::OnPublishButtonClick);
    bind(backToArtButton, &FinishCommunityDialog::BackToPlayerArt);
    bind(rulesAgreeButton, &FinishCommunityDialog::OnAgreeClick);
    bind(rulesDontAgreeButton, &FinishCommunityDialog::OnDontAgreeClick);
}

void FinishCommunityDialog::OnEnable() {
    // publicationsHandler_ has room for one id. A second subscription without a disable between
    // would overwrite the first, which could then not be removed.
    if (!listening_) {
        listening_ = true;
        engine::Ref<FinishCommunityDialog> self(this);
        publicationsHandler_ = common::GlobalEvents::OnPublicationsAdded.Add([self] {
            if (auto* d = self.get()) d->ShowCount();
        });
    }
    // Blank until OnListing has a result, so the last opening's message does not stand there while
    // a new listing loads.
    if (auto* t = noPicturesText1.get()) t->SetText("");
    if (auto* t = noPicturesText2.get()) t->SetText("");
}

void FinishCommunityDialog::OnDisable() {
    if (listening_) common::GlobalEvents::OnPublicationsAdded.Remove(publicationsHandler_);
    listening_ = false;
}

void FinishCommunityDialog::OnDestroy() {
    OnDisable();
    for (auto& [button, id] : handlers_)
        if (auto* b = button.get()) b->onClick.Remove(id);
    handlers_.clear();
}

// Returns null when the template or the parent is missing, or when the template makes nothing;
// callers then go on without the cell. The loader is handed over here so that the cell has it
// before the caller runs Init.
UploadedItem* FinishCommunityDialog::MakeCell(engine::Node* parent) {
    if (!cellTemplate || !parent) return nullptr;
    UploadedItem* cell = cellTemplate(parent);
    if (cell) cell->loader = Loader();
    return cell;
}

void FinishCommunityDialog::OpenDialog() {
    ShowDialog();
    // Sampled once per opening; the publish check compares this value later. Without a
    // freeModeProgress function it is 0, which the default threshold of 50 refuses.
    progress = freeModeProgress ? freeModeProgress() : 0;
    // Has to come before any cell is made: run later, it would destroy the new player's cell and
    // clear the selection.
    RemoveAll();
    // The player's item: outside the list, showing the finished picture's preview file.
    if (auto* cell = MakeCell(playerItemParent.get())) {
        cell->isPlayerItem = true;
        cell->isCommunityItem = false;
        auto preview = utils::Pathes::GetPathToPreviewFreeMode(GameSessionData::CollectionId, PictureName());
        engine::Ref<FinishCommunityDialog> self(this);
        cell->Init(preview.value_or(""), 0, 0, kPlace, [self](UploadedItem* item) {
            if (auto* d = self.get()) d->OnItemClick(item);
        });
        cell->SetYourArtBadge(true);
        playerItem = cell;
        currentItem = cell;
        LayoutCells();
    }
    if (auto* o = overlayImage.get()) {
        // A fade left from an earlier click would go on changing the alpha after it is set to 0
        // and could cover the picture again.
        engine::Tweens::Kill(o);
        o->SetAlpha(0);
    }
    // Borrows the texture the finish screen already shows, so the first view needs no file read or
    // decode.
    if (auto* main = mainImage.get())
        if (auto* finish = finishMainImage.get()) main->SetTexture(finish->texture());
    UpdateViewButtons();
    if (auto* l = Loader()) {
        // Marks this request so that a late answer can be told apart. If generation_ was 4,
        // RemoveAll made it 5 and this makes it 6; closing makes it 7, and the answer that carries
        // 6 is dropped.
        const int generation = ++generation_;
        engine::Ref<FinishCommunityDialog> self(this);
        l->DownloadRandomImagesByPictureId(GameSessionData::CollectionId, PictureName(),
                                           [self, generation](std::shared_ptr<community::UploadedData> listing) {
                                               auto* d = self.get();
                                               if (!d || d->generation_ != generation || !d->isActive) return;
                                               d->OnListing(std::move(listing));
                                           });
    } else {
        // Having no loader is handled like a failed listing.
        OnListing(nullptr);
    }
    ShowLikes();
    auto* l = Loader();
    const bool before = l && l->WasPublishedBefore(GameSessionData::CollectionId, PictureName());
    if (auto* t = publishButtonText.get()) t->SetTerm(before ? "Dialogs/Community/RePublish" : "Dialogs/Community/Publish");
    ShowCount();
}

void FinishCommunityDialog::ShowCount() {
    if (auto* t = countPublicationsText.get()) t->SetText(std::to_string(PublicationsLeft()));
}

void FinishCommunityDialog::OnListing(std::shared_ptr<community::UploadedData> listing) {
    auto text = [](const engine::Ref<engine::ui::Text>& t, const char* term) {
        if (auto* p = t.get()) p->SetTerm(term);
    };
    // Null means the listing could not be had; an empty file list means it arrived but holds no
    // pictures. The player gets different texts for the two.
    if (!listing) {
        text(noPicturesText1, "Dialogs/Community/NotLoadedImages");
        text(noPicturesText2, "Dialogs/Community/CheckInternet");
        if (auto* icon = refreshIcon.get()) icon->SetAlpha(0);
        SetActive(noPicturesIcon, true);
        return;
    }
    if (listing->files.empty()) {
        text(noPicturesText1, "Dialogs/SharedImages/NoImages");
        text(noPicturesText2, "Dialogs/Community/BeFirst");
        SetActive(noPicturesIcon, true);
        return;
    }
    if (auto* icon = refreshIcon.get()) {
        engine::Tweens::Kill(icon);
        engine::Tweens::Fade(icon, 0.0f, kImageFadeSeconds);
    }
    SetActive(noPicturesIcon, false);
    listing->SortFilesBy3();
    const std::string userId = GameSessionData::UserId();
    engine::Ref<FinishCommunityDialog> self(this);
    for (const auto& file : listing->files) {
        UploadedItem* cell = MakeCell(itemsContainer.get());
        // Stops at the first cell that cannot be made; those already in items are still laid out
        // below.
        if (!cell) break;
        cell->isCommunityItem = true;
        // A file named after the user id is the player's own publication. Noting it in
        // hasPlayerItemInItems makes a later publication refresh this cell instead of adding a
        // second one.
        const bool own = file.GetFileName(true) == userId;
        cell->isPlayerItem = own;
        items.emplace_back(cell);
        cell->Init(file.url, file.GetLikes(), 0, kPlace, [self](UploadedItem* item) {
            if (auto* d = self.get()) d->OnItemClick(item);
        });
        cell->SetYourArtBadge(own);
        if (own) hasPlayerItemInItems = true;
    }
    LayoutCells();
}

// Puts the cells in one row and sizes the container to fit. With the defaults x starts at 24 and
// grows by 324 per cell, so three cells sit at 24, 348 and 672 and the content becomes 996 wide,
// with one spacing left at the right end.
void FinishCommunityDialog::LayoutCells() {
    float x = cellSpacing;
    // The player's item comes first whether or not it has joined the list yet.
    std::vector<UploadedItem*> order;
    // Applies while the player's cell sits in the container without being in items. Once it is
    // listed, the flag keeps it from being placed twice.
    if (auto* own = playerItem.get(); own && own->node()->parent() == itemsContainer.get() && !hasPlayerItemInItems)
        order.push_back(own);
    for (auto& ref : items)
        if (auto* cell = ref.get()) order.push_back(cell);
    for (auto* cell : order) {
        if (auto* rt = cell->node()->GetComponent<engine::ui::RectTransform>()) {
            // Anchors and pivot at the left middle make x the cell's left edge, whatever width the
            // container gets afterwards.
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({cellSize, cellSize});
            rt->SetAnchoredPosition({x, 0});
        }
        x += cellSize + cellSpacing;
    }
    if (auto* parent = itemsContainer.get())
        if (auto* rt = parent->GetComponent<engine::ui::RectTransform>()) rt->SetSizeDelta({x, rt->sizeDelta().y});
}

// Tells apart three cases: a version from the listing, the player's item after publication, and
// the player's item before it. The comparison with playerItem is needed because OnPublished marks
// that cell as a community item too, yet it must stay in the player's cases.
void FinishCommunityDialog::UpdateViewButtons() {
    auto* cell = currentItem.get();
    if (!cell) return;
    const bool community = cell->isCommunityItem && cell != playerItem.get();
    float alpha = kDimmedAlpha;
    bool like = false, publish = false, back = false, likes = false;
    if (community) {
        like = true;
        back = !GameSessionData::imgWasPublished;
        auto* l = Loader();
        const bool rated = l && l->WasRatedBefore(cell->GetPictureId(), cell->GetFileName(true), false, false);
        // Full brightness is kept for a picture that can still be liked. The dimmed button stays
        // clickable, and RateCurrentItem then answers with a toast that says why not.
        if (!cell->isPlayerItem && !rated) alpha = 1;
        likes = true;
    } else if (GameSessionData::imgWasPublished) {
        like = true;
        likes = true;
    } else {
        publish = true;
    }
    SetActive(likeButton, like);
    SetActive(publishButton, publish);
    SetActive(backToArtButton, back);
    if (auto* g = likeButtonGroup.get()) g->SetAlpha(alpha);
    SetActive(likesText, likes);
}

void FinishCommunityDialog::ShowLikes() {
    auto* t = likesText.get();
    auto* cell = currentItem.get();
    if (t && cell) t->SetText(std::to_string(cell->likes));
}

void FinishCommunityDialog::OnItemClick(UploadedItem* item) {
    PlayClick();
    // A click on the selected cell ends here, so its picture is not covered and decoded again.
    if (!item || item == currentItem.get()) return;
    currentItem = item;
    if (auto* n = communityNotification.get()) n->StopShow();
    auto* overlay = overlayImage.get();
    if (overlay) {
        // The old picture is covered before the new one loads. A second click during the 0.25
        // seconds replaces this fade with its own, and LoadMainImage reads currentItem only when
        // called, so the last cell clicked is the one loaded.
        engine::Tweens::Kill(overlay);
        engine::Ref<FinishCommunityDialog> self(this);
        auto seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::Fade(overlay, 1.0f, kImageFadeSeconds)).SetTarget(overlay);
        seq.OnComplete([self] {
            if (auto* d = self.get()) d->LoadMainImage();
        });
    } else {
        LoadMainImage();
    }
    UpdateViewButtons();
    ShowLikes();
}

// Reads the player's item from its preview file, even after it has joined the list, and other
// cells from their cache file. On failure it returns before touching the main texture or the
// overlay.
void FinishCommunityDialog::LoadMainImage() {
    auto* cell = currentItem.get();
    if (!cell) return;
    std::optional<std::string> path;
    const bool cached = cell->isCommunityItem && cell != playerItem.get();
    if (cached)
        path = cell->CachePath();
    else
        path = utils::Pathes::GetPathToPreviewFreeMode(GameSessionData::CollectionId, PictureName());
    if (!path || !engine::Files::IsFile(*path)) {
        engine::Log::Error("Main image file not exists! - " + path.value_or(cell->url));
        return;
    }
    auto* l = Loader();
    // One decode: a bad file is deleted and the picture stays covered, never waited on.
    const uint64_t maxPixels = l ? l->config().maxImagePixels : 0;
    // The player's preview file is only read; a bad cache file goes.
    auto texture = cached ? CommunityImageCache::LoadOrDiscard(*path, maxPixels) : CommunityImageCache::Decode(*path, maxPixels);
    if (!texture) return;
    _texture = std::move(texture);
    if (auto* main = mainImage.get()) main->SetTexture(_texture);
    if (auto* overlay = overlayImage.get()) {
        engine::Tweens::Kill(overlay);
        engine::Tweens::Fade(overlay, 0.0f, kImageFadeSeconds);
    }
}

void FinishCommunityDialog::BackToPlayerArt() {
    PlayClick();
    // The selection changes first because the calls below read it.
    currentItem = playerItem;
    if (auto* n = communityNotification.get()) n->StopShow();
    UpdateViewButtons();
    LoadMainImage();
    ShowLikes();
}

void FinishCommunityDialog::RateCurrentItem() {
    PlayClick();
    auto* cell = currentItem.get();
    if (!cell) return;
    auto* toast = communityNotification.get();
    // Refuses the player's picture in both forms: the cell made by OpenDialog, and an earlier
    // publication from the listing, which is a different cell with isPlayerItem set.
    if (cell->isPlayerItem || cell == playerItem.get()) {
        if (toast) toast->ShowCantLikeYourArt();
        return;
    }
    auto* l = Loader();
    if (l && l->WasRatedBefore(cell->GetPictureId(), cell->GetFileName(true), false, false)) {
        if (toast) toast->ShowAlreadyRate();
        return;
    }
    // Until the service answers, the button takes no second like of the same picture.
    engine::Ref<engine::ui::Button> button = likeButton;
    auto again = [button](const std::string&) {
        if (auto* b = button.get()) b->SetInteractable(true);
    };
    auto* liker = community::ImageLiker::Initialize();
    liker->loader = l;
    liker->SetPictureId(cell->GetPictureId())
        ->SetFileName(cell->GetFileName(true))
        ->OnSuccess(again)
        ->OnError(again)
        ->Rate(true);
    if (auto* b = likeButton.get()) b->SetInteractable(false);
    // The like is counted at once, without waiting for the answer: 7 becomes 8 on the tap.
    // UpdateViewButtons is not run here, so the button is dimmed by hand.
    cell->likes += 1;
    if (toast) toast->ShowRateNotif(true);
    if (auto* g = likeButtonGroup.get()) g->SetAlpha(kDimmedAlpha);
    ShowLikes();
}

// Checks progress, then allowance, then consent; the first that fails shows its own message and
// stops. With the default threshold 49 is refused and 50 passes. PublishImage repeats none of
// these checks, so its callers must have passed them.
void FinishCommunityDialog::OnPublishButtonClick() {
    PlayClick();
    auto* cell = currentItem.get();
    if (cell && cell->isCommunityItem && cell != playerItem.get()) return;
    if (progress < necessaryProgressToPublish) {
        if (auto* n = communityNotification.get()) n->ShowNoPublish();
        return;
    }
    if (PublicationsLeft() <= 0) {
        if (auto* p = publicationsPopup.get()) p->ShowDialog();
        return;
    }
    if (!WasPublicationRulesAgree()) {
        SetActive(rulesScreen, true);
        return;
    }
    PublishImage();
}

void FinishCommunityDialog::OnAgreeClick() {
    PlayClick();
    // Consent is stored before the upload, so a failed upload does not bring the rules back.
    // Progress and allowance were checked before the rules screen opened, so publishing continues
    // directly.
    SetPublicationRulesAgree();
    SetActive(rulesScreen, false);
    PublishImage();
}

void FinishCommunityDialog::OnDontAgreeClick() {
    PlayClick();
    SetActive(rulesScreen, false);
}

// Works without a dialog: it needs the open picture in GameSessionData and the loader it is given.
// When the preview is missing, unreadable or empty, done(false) runs before this method returns;
// otherwise the uploader's callbacks report the result. An empty done is allowed.
void FinishCommunityDialog::UploadCurrentPicture(community::CommunityImagesLoader* loader,
                                                 std::function<void(bool)> done) {
    auto path = utils::Pathes::GetPathToPreviewFreeMode(GameSessionData::CollectionId, PictureName());
    auto bytes = path ? engine::Files::ReadBytes(*path) : std::nullopt;
    if (!bytes || bytes->empty()) {
        engine::Log::Error(std::string(TAG) + "No preview to publish: " + path.value_or(""));
        if (done) done(false);
        return;
    }
    auto* uploader = community::ImageUploader::Initialize();
    uploader->loader = loader;
    uploader->SetPictureId(GameSessionData::CollectionId, PictureName())
        ->SetBytes(std::move(*bytes))
        ->SetFieldName("myimage")
        ->OnComplete([done] {
            if (done) done(true);
        })
        ->OnError([done] {
            if (done) done(false);
        })
        ->Upload();
}

void FinishCommunityDialog::PublishImage() {
    // Keeps a second tap from starting another upload. It must come before the call: a missing
    // preview reports back inside UploadCurrentPicture, and disabling afterwards would leave the
    // button locked.
    if (auto* b = publishButton.get()) b->SetInteractable(false);
    engine::Ref<FinishCommunityDialog> self(this);
    UploadCurrentPicture(Loader(), [self](bool ok) {
        auto* d = self.get();
        if (!d) return;
        if (auto* b = d->publishButton.get()) b->SetInteractable(true);
        if (ok) {
            d->OnPublished();
        } else if (auto* n = d->communityNotification.get()) {
            n->ShowPublishNotif(false);
        }
    });
}

void FinishCommunityDialog::OnPublished() {
    // Set before the redraw because UpdateViewButtons chooses its case by this flag.
    GameSessionData::imgWasPublished = true;
    UpdateViewButtons();
    ShowLikes();
    SetActive(noPicturesIcon, false);
    const std::string userId = GameSessionData::UserId();
    // For collection 7, picture "fox" and user "u1" the key is "7_fox" and "u1.png". Storing the
    // preview under it gives the new list cell a local file to show without a download.
    const CommunityImageCache::Key key{std::to_string(GameSessionData::CollectionId) + "_" + PictureName(),
                                       userId + ".png"};
    if (auto preview = utils::Pathes::GetPathToPreviewFreeMode(GameSessionData::CollectionId, PictureName()))
        CommunityImageCache::StoreFile(key, *preview);
    const std::string cachePath = CommunityImageCache::PathOf(key).value_or("");
    engine::Ref<FinishCommunityDialog> self(this);
    auto onClick = [self](UploadedItem* item) {
        if (auto* d = self.get()) d->OnItemClick(item);
    };
    UploadedItem* own = nullptr;
    if (hasPlayerItemInItems) {
        for (auto& ref : items)
            if (auto* cell = ref.get(); cell && cell->isPlayerItem) own = cell;
        // The listed publication keeps its cell and url, and its like count starts again at 0.
        if (own) own->Init(own->url, 0, 0, kPlace);
    } else if (auto* cell = playerItem.get()) {
        // The player's item joins the list as its first cell.
        if (auto* parent = itemsContainer.get()) cell->node()->SetParent(parent, false);
        cell->isCommunityItem = true;
        cell->SetYourArtBadge(true);
        cell->Init(cachePath, 0, 0, kPlace, onClick);
        items.insert(items.begin(), engine::Ref<UploadedItem>(cell));
        // Must be set before LayoutCells, which would otherwise place the cell once as the
        // player's item and again from items, leaving an empty slot at the start of the row.
        hasPlayerItemInItems = true;
        own = cell;
        LayoutCells();
    }
    if (own) currentItem = own;
    UpdateViewButtons();
    ShowLikes();
    if (auto* n = communityNotification.get()) n->ShowPublishNotif(true);
    // Charged only after a successful upload, so 3 left becomes 2. The count is read again here,
    // so publications added during the upload are not overwritten.
    engine::Preferences::SetInt(utils::CommonStrings::PublishesCountKey, PublicationsLeft() - 1);
    ShowCount();
}

void FinishCommunityDialog::RemoveAll() {
    // Puts a listing that is still on its way out of date, so it cannot add cells to a closed or
    // rebuilt dialog.
    ++generation_;
    for (auto& ref : items)
        if (auto* cell = ref.get()) engine::Node::Destroy(cell->node());
    items.clear();
    if (auto* p = playerItem.get()) engine::Node::Destroy(p->node());
    playerItem = nullptr;
    currentItem = nullptr;
    hasPlayerItemInItems = false;
}

void FinishCommunityDialog::CloseDialog() {
    // Keeps this picture's progress from counting for the next one; OpenDialog samples it again.
    progress = 0;
    SetActive(noPicturesIcon, false);
    SetActive(rulesScreen, false);
    RemoveAll();
    if (auto* g = likeButtonGroup.get()) g->SetAlpha(kDimmedAlpha);
    DialogManager::CloseDialog();
}

}  // namespace game::coloring
