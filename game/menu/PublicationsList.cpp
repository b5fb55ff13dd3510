/*
 * Shows the player's published pictures, adding cells batch by batch. Init takes the records and
 * makes the first batch; OnScroll asks CreateItems for more. curItemsCount is both the number of
 * cells made and the index of the next record.
 */
#include "game/menu/PublicationsList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/model/PublishedImagesData.h"

namespace game::menu {

void PublicationsList::Init() {
    if (applyTabletLayout) applyTabletLayout();
    auto* gm = core::GameManager::Instance.get();
    // Assigning to the member copies the records, so the list scrolls over its own snapshot until
    // the next Init.
    imagesData = gm ? gm->publishedImagesData.files : std::vector<model::PublishedImage>{};
    allItemsCount = static_cast<int>(imagesData.size());
    if (auto* icon = noPicturesIcon.get()) icon->SetActive(imagesData.empty());
    if (imagesData.empty()) return;
    // Init does not rewind curItemsCount. Call RemoveItems first to rebuild the cells from record
    // 0.
    CreateItems();
    // One handler for the list's life, however often the profile opens: one batch per event.
    if (auto* s = scroll.get(); s && !hooked_) {
        hooked_ = s;
        handler_ = s->onValueChanged.Add([this](engine::Vec2) { OnScroll(); });
    }
}

void PublicationsList::OnScroll() {
    auto* s = scroll.get();
    if (!s || curItemsCount >= allItemsCount) return;
    if (s->verticalNormalizedPosition() < kNearEnd) CreateItems();
}

void PublicationsList::CreateItems() {
    auto* tmpl = publishedItemTemplate.get();
    auto* parent = content.get();
    if (!tmpl || !parent) return;
    // Cut to the records left: 23 records with a pool of 10 end at 10, 20 and 23.
    const int end = std::min(curItemsCount + itemsPool, static_cast<int>(imagesData.size()));
    for (; curItemsCount < end; ++curItemsCount) {
        engine::Node* cell = engine::Node::Clone(tmpl, parent);
        cell->SetActive(true);
        if (initItem) initItem(cell, imagesData[static_cast<size_t>(curItemsCount)]);
    }
}

void PublicationsList::RemoveItems() {
    if (auto* parent = content.get())
        for (engine::Node* child : parent->Children()) engine::Node::Destroy(child);
    curItemsCount = 0;
}

void PublicationsList::OnDestroy() {
    if (auto* s = hooked_.get()) s->onValueChanged.Remove(handler_);
    hooked_ = {};
}

}  // namespace game::menu
