/*
 * Finds collections and their pictures by id and name, works out which collections are complete,
 * and reads and writes the list as JSON. Lookups walk the list in order, so the first of two equal
 * ids wins. LoadFromFile goes through FromJson, and both replace the list, so pointers from
 * GetCollectionById or GetFirstUncompletedCollection must not be kept across a load.
 */
#include "game/model/Collections.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/model/CorruptFile.h"
#include "game/model/ModelFields.h"

namespace game::model {

namespace {
const char* const kTag = "[Collections] ";
}

Collection* Collections::GetCollectionById(int collectionId) {
    for (auto& collection : collections)
        if (collection.collectionId == collectionId) return &collection;
    return nullptr;
}

const Collection* Collections::GetCollectionById(int collectionId) const {
    for (const auto& collection : collections)
        if (collection.collectionId == collectionId) return &collection;
    return nullptr;
}

std::string Collections::GetCollectionName(int collectionId) const {
    const Collection* collection = GetCollectionById(collectionId);
    return collection ? collection->collectionName : "";
}

int Collections::GetCollectionSiblingId(int collectionId) const {
    for (size_t i = 0; i < collections.size(); ++i)
        if (collections[i].collectionId == collectionId) return static_cast<int>(i);
    return -1;
}

bool Collections::HasItem(int collectionId, const std::string& itemName) const {
    const Collection* collection = GetCollectionById(collectionId);
    if (!collection) return false;
    return std::any_of(collection->items.begin(), collection->items.end(),
                       [&](const Item& item) { return item.itemName == itemName; });
}

std::shared_ptr<Item> Collections::FindItem(int collectionId, const std::string& itemName) const {
    // A match is returned as a copy, so changing it leaves the collection as it was; no match
    // gives a new Item made from the name alone, not null.
    if (const Collection* collection = GetCollectionById(collectionId))
        for (const auto& item : collection->items)
            if (item.itemName == itemName) return std::make_shared<Item>(item);
    return std::make_shared<Item>(itemName);
}

bool Collections::IsComplete(const Collection& collection) const {
    // The counts must be equal: 5 pictures with 4 finished is incomplete, and a collection without
    // pictures is complete when its finished count is 0.
    return GetCompletedItemsCount(collection.collectionId) == static_cast<int>(collection.items.size());
}

int Collections::GetCompletedCollectionsCount() const {
    return static_cast<int>(
        std::count_if(collections.begin(), collections.end(),
                      [&](const Collection& collection) { return IsComplete(collection); }));
}

const Collection* Collections::GetFirstUncompletedCollection() const {
    for (const auto& collection : collections)
        if (!IsComplete(collection)) return &collection;
    // back() needs a list that is not empty, hence the check.
    return collections.empty() ? nullptr : &collections.back();
}

std::string Collections::ToJson() const {
    return engine::Json::Write(*this);
}

bool Collections::FromJson(const std::string& text, std::string* error) {
    // Parsed into a separate object first, so a failed parse leaves the held apiVersion and
    // collections untouched.
    Collections fresh;
    if (!engine::Json::Read(text, fresh, error)) return false;
    apiVersion = fresh.apiVersion;
    collections = std::move(fresh.collections);
    return true;
}

bool Collections::LoadFromFile(const std::string& path) {
    // Reset before anything is read, so a missing, blank or broken file leaves an empty list and
    // not the one loaded before.
    apiVersion = 0;
    collections.clear();
    if (path.empty() || !engine::Files::Exists(path)) return true;
    auto text = engine::Files::ReadText(path);
    // Stands when the read itself fails, since FromJson then does not run; such a file is logged
    // and moved aside like one that does not parse.
    std::string error = "cannot read the file";
    // A file holding only whitespace counts as empty: it loads as no collections and stays where
    // it is.
    if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) return true;
    if (text && FromJson(*text, &error)) return true;
    engine::Log::Error(std::string(kTag) + "Failed to read " + path + ": " + error);
    CorruptFile::MoveAside(path, kTag);
    return false;
}

bool Collections::SaveToFile(const std::string& path) const {
    if (engine::Files::WriteText(path, ToJson())) return true;
    engine::Log::Error(std::string(kTag) + "Failed to write " + path);
    return false;
}

}  // namespace game::model
