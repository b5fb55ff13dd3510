/*
 * Shows a page's records in a virtual grid and turns a tap on a cell into opening a picture.
 * Records enter through SetItemsAndUpdate, and the grid fetches them by index through the onBind
 * callback that Wire installs. A tap runs from the cell's button to OnViewButtonClick, which
 * filters it, and on to OnItemClickHandler, which saves the menu position and picks the free, ad
 * or community route. Wire must run before the grid creates cells, because the button handlers are
 * attached in onCreate.
 */
#include "game/menu/CategoryGridAdapter.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualGrid.h"
#include "game/common/CommonUiManager.h"
#include "game/common/OpenPictureFlow.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/MenuSessionData.h"

namespace game::menu {

using core::GameManager;

namespace {

// Null when the game manager or its UI manager is absent; CanTakeTaps then assumes that no
// transition is running.
common::CommonUiManager* Ui() {
    auto* gm = GameManager::Instance.get();
    return gm ? gm->uiManager.get() : nullptr;
}

common::OpenPictureFlow::Picture PictureOf(const ImageCellModel& model) {
    return {model.categoryId, model.picName, model.inOfflineTab(), nullptr};
}

}  // namespace

void CategoryGridAdapter::Wire() {
    auto* g = grid.get();
    if (!g) return;
    engine::Ref<CategoryGridAdapter> self(this);
    g->onCreate = [self](engine::Node* cell) {
        auto* vh = cell->GetComponent<ImageCellVH>();
        if (!vh) return;
        vh->FindParts();
        engine::Ref<ImageCellVH> cellRef(vh);
        if (auto* b = vh->button.get())
            b->onClick.Add([self, cellRef] {
                if (auto* a = self.get()) a->OnViewButtonClick(cellRef.get());
            });
    };
    g->onBind = [self](engine::Node* cell, int index) {
        auto* a = self.get();
        auto* vh = cell->GetComponent<ImageCellVH>();
        // The grid's index is checked against the current records, so a bind that comes after the
        // list has shrunk is ignored.
        if (!a || !vh || index < 0 || index >= static_cast<int>(a->_data.size())) return;
        vh->Bind(a->_data[static_cast<size_t>(index)], index);
    };
}

// The references are remapped before Wire, which hooks up whatever grid points at by then.
// Clearing _data keeps the copy from starting with the source page's records.
void CategoryGridAdapter::OnCloned(const engine::CloneMap& map) {
    grid = map.Remap(grid);
    noPicturesIcon = map.Remap(noPicturesIcon);
    noPicturesMyArt = map.Remap(noPicturesMyArt);
    _data.clear();
    Wire();
}

void CategoryGridAdapter::SetItemsAndUpdate(const std::vector<ImageCellModel>& items) {
    // The records are replaced before the grid learns the new count, so a bind that this causes
    // already reads the new list.
    _data = items;
    NotifyAdapter();
}

void CategoryGridAdapter::NotifyAdapter() {
    if (auto* g = grid.get()) g->SetItemCount(static_cast<int>(_data.size()));
}

void CategoryGridAdapter::SetActiveNoPicturesIconCommunity(bool on) {
    if (auto* n = noPicturesIcon.get()) n->SetActive(on);
}

void CategoryGridAdapter::SetActiveNoPicturesIconMyGallery(bool on) {
    if (auto* n = noPicturesMyArt.get()) n->SetActive(on);
}

bool CategoryGridAdapter::CanTakeTaps() {
    if (common::OpenPictureFlow::isOpening || core::GameSessionData::activeDialog) return false;
    auto* ui = Ui();
    return !(ui && ui->isSceneTransitionActive());
}

void CategoryGridAdapter::OnViewButtonClick(ImageCellVH* cell) {
    if (!cell || !CanTakeTaps()) return;
    // The cell keeps the index of its last bind, which may lie outside _data once a shorter list
    // has been set.
    if (cell->index < 0 || cell->index >= static_cast<int>(_data.size())) return;
    if (auto* gm = GameManager::Instance.get(); gm && gm->soundVibroManager)
        gm->soundVibroManager->PlayClick();
    OnItemClickHandler(_data[static_cast<size_t>(cell->index)]);
}

void CategoryGridAdapter::OnItemClickHandler(const ImageCellModel& model) {
    engine::Log::Info("OnPreviewClick: " + model.categoryName + " - " + model.picName +
                      " | Tab name = " + model.tabName);
    // The position is stored before any route starts, since opening a picture can leave the menu.
    SavePositions(model);
    const std::string key = ContentKey(model);
    // The community test comes before the type test, so an ad-locked community picture shows its
    // dialog first. The type is looked at only when the dialog runs its open action.
    if (model.isCommunity)
        OnCommunityItemClick(model, key);
    else if (model.picType == model::ItemType::Ads)
        OnAdsItemClick(model, key);
    else
        OnFreeItemClick(model, key);
}

void CategoryGridAdapter::SavePositions(const ImageCellModel& model) {
    if (saveMainScrollPosition) saveMainScrollPosition();
    // This is the page's tabId and not the picture's categoryId, because the two can differ.
    MenuSessionData::previousCollection = model.tabId;
    MenuSessionData::previousItem = model.xmlItem;
}

std::string CategoryGridAdapter::ContentKey(const ImageCellModel& model) {
    return common::OpenPictureFlow::ContentKey(model.categoryId, model.picName);
}

void CategoryGridAdapter::OnCommunityItemClick(const ImageCellModel& model, const std::string& key) {
    if (!openCommunityDialog) {
        engine::Log::Error("MenuDialogsManager instance is NULL");
        return;
    }
    // The action captures copies, since it runs later, when the record in _data that model refers
    // to may have been replaced.
    openCommunityDialog(model, [model, key] {
        if (model.picType == model::ItemType::Ads)
            OnAdsItemClick(model, key);
        else
            OnFreeItemClick(model, key);
    });
}

void CategoryGridAdapter::OnFreeItemClick(const ImageCellModel& model, const std::string&) {
    // Recorded at the tap, before any download: the new badge goes even when it fails.
    common::OpenPictureFlow::Unlock(model.categoryId, model.picName);
    common::OpenPictureFlow::OpenFree(PictureOf(model));
}

// No unlock is recorded at the tap, unlike on the free route.
void CategoryGridAdapter::OnAdsItemClick(const ImageCellModel& model, const std::string&) {
    common::OpenPictureFlow::OpenAdLocked(PictureOf(model));
}

}  // namespace game::menu
