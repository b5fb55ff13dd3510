/*
 * Turns a catalogue category, the saved progress or a community listing into the flat records that
 * a picture grid shows. The three builders share one record type, and the fields they set decide
 * what a tap does later: picType separates free from ad-locked pictures, and isCommunity sends the
 * tap to the community dialog. A picture's own categoryId and the page's tabId are kept apart,
 * because saved progress is looked up by the picture's collection and not by the page. Input that
 * cannot be used is skipped and leaves no gap in the result.
 */
#include "game/menu/CategoryCells.h"

#include <cctype>

#include "engine/core/Log.h"
#include "game/community/UploadedData.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/utils/Pathes.h"

namespace game::menu {

namespace {

// A picture without a preview key still gets its cell, with an empty picUrl.
std::string PreviewKey(int collectionId, const std::string& name) {
    return utils::Pathes::GetPreviewContentKey(collectionId, name).value_or(std::string());
}

}  // namespace

std::vector<ImageCellModel> CategoryCells::FromCatalogue(const model::Category& category,
                                                         const model::SavedData& saved) {
    std::vector<ImageCellModel> out;
    out.reserve(category.items.size());
    int order = 0;
    for (const auto& item : category.items) {
        if (!item) continue;
        ImageCellModel m;
        // The number advances only for real items, so A, null, B gives A the order 0 and B the
        // order 1.
        m.picOrderId = order++;
        m.picName = item->itemName;
        m.categoryId = item->categoryId;
        m.categoryName = category.categoryTitle;
        const bool unlocked = saved.HasUnlockedItem(item->categoryId, item->itemName);
        const model::ColoredItem* colored = saved.GetColoredItem(item->categoryId, item->itemName);
        // An unlocked picture is recorded as free whatever its catalogue type, so the grid opens
        // it without the ad route.
        m.picType = unlocked ? model::ItemType::Free : item->type;
        // A saved colouring record ends the new mark even when the catalogue still flags the item.
        m.isNew = item->isNew && !colored;
        m.progress = colored ? colored->byNumbersProgress : 0;
        m.freeModeProgress = colored ? colored->freeModeProgress : 0;
        m.hasFreeMode = colored && colored->hasFreeMode;
        m.isOffline = item->isOffline;
        m.xmlItem = item;
        m.isUnlocked = unlocked;
        m.picUrl = PreviewKey(item->categoryId, item->itemName);
        m.tabId = category.tabId;
        m.tabName = category.categoryTitle;
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<ImageCellModel> CategoryCells::FromMyGallery(const model::Category& category,
                                                         const model::SavedData& saved) {
    std::vector<ImageCellModel> out;
    out.reserve(saved.coloredItems.size());
    // Walking the saved list backwards puts the newest record first. The catalogue is not
    // consulted here, so xmlItem is not set, and a saved picture appears even if the catalogue no
    // longer lists it.
    for (auto it = saved.coloredItems.rbegin(); it != saved.coloredItems.rend(); ++it) {
        ImageCellModel m;
        m.picName = it->itemName;
        m.categoryId = it->collectionId;
        m.picUrl = PreviewKey(it->collectionId, it->itemName);
        m.isOffline = true;
        m.galleryPic = true;
        m.picType = model::ItemType::Free;
        m.progress = it->byNumbersProgress;
        m.freeModeProgress = it->freeModeProgress;
        m.hasFreeMode = it->hasFreeMode;
        m.categoryName = category.categoryTitle;
        m.tabId = category.tabId;
        m.tabName = category.categoryTitle;
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<ImageCellModel> CategoryCells::FromCommunity(const community::UploadedData* listing,
                                                         const model::Category& page,
                                                         const model::Categories& catalogue) {
    std::vector<ImageCellModel> out;
    if (!listing) return out;
    const auto& saved = catalogue.GetSavedData();
    for (const auto& file : listing->files) {
        const std::string id = file.GetPictureId();
        if (id.empty()) {
            engine::Log::Error("Failed to get picture Id.");
            continue;
        }
        const size_t sep = id.find('_');
        // At most nine digits may stand before the first underscore, so the largest value,
        // 999999999, fits a 32-bit int and std::stoi cannot overflow. An id that starts with an
        // underscore or has none is skipped.
        if (sep == 0 || sep == std::string::npos || sep > 9) continue;
        bool numeric = true;
        // The cast matters because std::isdigit has undefined behaviour for negative char values,
        // which non-ASCII bytes can be.
        for (size_t i = 0; i < sep; ++i) numeric = numeric && std::isdigit(static_cast<unsigned char>(id[i]));
        if (!numeric) continue;
        const int collectionId = std::stoi(id.substr(0, sep));
        // Only the first underscore separates, so "12_big_cat" gives collection 12 and the name
        // "big_cat".
        const std::string name = id.substr(sep + 1);
        ImageCellModel m;
        const bool sibling = file.isCrossHubFile();
        if (sibling) {
            // A sibling's picture need not exist in this catalogue, so a stand-alone item is made
            // that carries its name and collection.
            m.xmlItem = std::make_shared<model::XmlItem>(name);
            m.xmlItem->categoryId = collectionId;
        } else {
            auto found = std::dynamic_pointer_cast<model::XmlItem>(catalogue.FindItem(collectionId, name));
            bool inCatalogue = false;
            for (const auto& item : catalogue.allItems)
                inCatalogue = inCatalogue || (item && item->categoryId == collectionId && item->itemName == name);
            // Both tests must pass: FindItem has to return an XmlItem, and the same collection and
            // name must occur in allItems.
            if (!found || !inCatalogue) continue;
            m.xmlItem = found;
        }
        const bool unlocked = sibling || saved.HasUnlockedItem(collectionId, name);
        m.picType = unlocked ? model::ItemType::Free : m.xmlItem->type;
        m.isUnlocked = unlocked;
        m.picName = name;
        m.categoryId = collectionId;
        // Community cells show the uploaded file itself, not the catalogue preview that the other
        // two builders use.
        m.picUrl = file.url;
        m.likes = file.GetLikes();
        m.dislikes = file.GetDislikes();
        m.isCommunity = true;
        m.isCrossHubDorsel = file.isCrossHubVelmoDorsel;
        m.isCrossHubQuabel = file.isCrossHubVelmoQuabel;
        m.isCrossHubNimra = file.isCrossHubVelmoNimra;
        m.isCrossHubTavrin = file.isCrossHubVelmoTavrin;
        m.isCrossHubWendrit = file.isCrossHubVelmoWendrit;
        m.isCrossHubTorvik = file.isCrossHubVelmoTorvik;
        m.isCrossHubOstrel3D = file.isCrossHubOstrel3D;
        m.isCrossHubQuabel3D = file.isCrossHubVelmoQuabel3D;
        m.tabId = page.tabId;
        m.tabName = page.categoryTitle;
        m.categoryName = page.categoryTitle;
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace game::menu
