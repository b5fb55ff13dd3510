/*
 * Builds the menu's categories and sorts the catalogue's pictures into them. BuildCategories has
 * to run first, because PlaceItems finds categories by title and drops tags that match none.
 * PlaceItems then makes one shared record for each usable picture in structure and puts it in
 * allItems and in the lists its tags name. Category pointers handed out here reach into the
 * categories vector, so they do not outlive the next BuildCategories.
 */
#include "game/model/Categories.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "game/model/Data.h"
#include "game/model/XmlItem.h"
#include "game/utils/Pathes.h"

namespace game::model {

// structure refers to the object that structure_ owns; structure_ is declared first, so it exists
// before the reference is bound.
Categories::Categories() : structure_(std::make_unique<Data>()), structure(*structure_) {}

Categories::~Categories() = default;

std::string Categories::GetCollectionName(int collectionId) const {
    for (const auto& category : categories)
        if (category.categoryId == collectionId) return category.categoryTitle;
    return "";
}

std::shared_ptr<Item> Categories::FindItem(int collectionId, const std::string& itemName) const {
    for (const auto& item : allItems)
        if (item->categoryId == collectionId && item->itemName == itemName) return item;
    // An unknown picture gives a new Item made from the name alone, so callers get no null; it is
    // not added to allItems.
    return std::make_shared<Item>(itemName);
}

void Categories::BuildCategories(Tags::Tags tags) {
    structureTags = std::move(tags);
    categories.clear();
    CategoriesDictionary.clear();
    for (size_t i = 0; i < structureTags.tag.size(); ++i) {
        const Tags::Tag& tag = structureTags.tag[i];
        Category category;
        category.categoryId = tag.categoryId;
        category.categoryTitle = tag.title;
        category.main = tag.main;
        category.tabId = static_cast<int>(i);
        category.isMyGallery = tag.title == "my";
        category.isCommunity = tag.title == "community";
        category.isOffline = tag.title == "offline";
        // emplace keeps the first entry. A repeated title still gets a category of its own, but
        // title lookups lead to the first one, so PlaceItems puts no pictures in the repeat.
        if (!CategoriesDictionary.emplace(tag.title, static_cast<int>(i)).second)
            engine::Log::Warning("[Catalogue] Duplicate category title '" + tag.title +
                                 "', the first is kept.");
        categories.push_back(std::move(category));
    }
}

Category* Categories::GetOfflineCategory() {
    for (auto& category : categories)
        if (category.isOffline) return &category;
    return nullptr;
}

namespace {

std::optional<int> OrderIn(const XmlItem& item, const std::string& title) {
    for (const auto& tag : item.tags.tag)
        if (tag.name == title) return tag.order;
    return std::nullopt;
}

Category* FindByTitle(std::vector<Category>& categories, const std::string& title) {
    for (auto& category : categories)
        if (category.categoryTitle == title) return &category;
    return nullptr;
}

}  // namespace

bool Categories::IsUsable(const XmlItem& item) {
    // Names and ids become file and folder names on the device.
    return game::utils::Pathes::IsSafePathComponent(item.itemName) &&
           game::utils::Pathes::IsSafePathComponent(std::to_string(item.categoryId));
}

void Categories::PlaceItems(bool isUpdate) {
    // Without isUpdate no category list is cleared, so that call belongs right after
    // BuildCategories, which leaves the lists empty; repeating it would list the pictures twice.
    if (isUpdate) {
        for (auto& category : categories)
            if (!category.isCommunity && !category.isMyGallery) category.items.clear();
    }
    // Rebuilt on updates too, so records kept in the community and my-gallery lists may be older
    // objects than the ones placed here.
    allItems.clear();
    // The pointer stays good through the loop below, which adds to the categories' item lists but
    // never to categories itself.
    Category* offline = GetOfflineCategory();

    for (const XmlItem& source : structure.pictures) {
        if (!IsUsable(source)) {
            engine::Log::Warning("[Catalogue] Picture skipped, unsafe name or category: '" + source.itemName +
                                 "' (" + std::to_string(source.categoryId) + ")");
            continue;
        }
        auto item = std::make_shared<XmlItem>(source);
        allItems.push_back(item);
        bool inOffline = false;
        for (const auto& tag : item->tags.tag) {
            Category* category = FindByTitle(categories, tag.name);
            if (!category) continue;
            // An update leaves the community and my-gallery pages as the menu filled them.
            if (isUpdate && (category->isCommunity || category->isMyGallery)) continue;
            category->items.push_back(item);
            inOffline |= category == offline;
        }
        // An "offline" tag already placed it (and gives its order); the flag must not list it twice.
        if (offline && item->isOffline && !inOffline) offline->items.push_back(item);
    }

    for (auto& category : categories) {
        if (isUpdate && (category.isCommunity || category.isMyGallery)) continue;
        const std::string& title = category.categoryTitle;
        std::stable_sort(category.items.begin(), category.items.end(),
                         [&](const std::shared_ptr<XmlItem>& a, const std::shared_ptr<XmlItem>& b) {
                             // An empty optional sorts before any number, so a picture placed by
                             // the offline flag alone comes first: orders 2, none, 1 become none,
                             // 1, 2. Equal orders keep the order in which they were placed.
                             return OrderIn(*a, title) < OrderIn(*b, title);
                         });
    }
}

}  // namespace game::model
