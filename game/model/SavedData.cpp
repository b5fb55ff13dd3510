/*
 * Keeps the progress records in a vector that is searched linearly by key. The setters that change
 * a colored record pull it out through Take, alter it and push it back, so a list with one record
 * per key keeps that property. They create a missing record on the way, except RefreshColoredItem,
 * which then leaves the list alone. Nothing here touches the disk; Items writes the file after the
 * setters it calls.
 */
#include "game/model/SavedData.h"

#include <algorithm>

namespace game::model {

ColoredItem* SavedData::GetColoredItem(int collectionId, const std::string& itemName) {
    for (auto& item : coloredItems)
        if (item.Is(collectionId, itemName)) return &item;
    return nullptr;
}

const ColoredItem* SavedData::GetColoredItem(int collectionId, const std::string& itemName) const {
    for (const auto& item : coloredItems)
        if (item.Is(collectionId, itemName)) return &item;
    return nullptr;
}

const ColoredItem* SavedData::GetColoredItem(const ItemToSave& key) const {
    return GetColoredItem(key.collectionId, key.itemName);
}

bool SavedData::HasColoredItem(int collectionId, const std::string& itemName) const {
    return GetColoredItem(collectionId, itemName) != nullptr;
}

bool SavedData::HasUnlockedItem(int collectionId, const std::string& itemName) const {
    return std::any_of(unlockedItems.begin(), unlockedItems.end(),
                       [&](const ItemToSave& key) { return key.Is(collectionId, itemName); });
}

void SavedData::RemoveColoredItem(int collectionId, const std::string& itemName) {
    auto it = std::find_if(coloredItems.begin(), coloredItems.end(),
                           [&](const ColoredItem& item) { return item.Is(collectionId, itemName); });
    // Erasing end() is undefined, so a key without a record has to be skipped.
    if (it != coloredItems.end()) coloredItems.erase(it);
}

ColoredItem SavedData::Take(int collectionId, const std::string& itemName) {
    auto it = std::find_if(coloredItems.begin(), coloredItems.end(),
                           [&](const ColoredItem& item) { return item.Is(collectionId, itemName); });
    // The new record has just its key: zero progress, no last mode and both flags false.
    if (it == coloredItems.end()) return ColoredItem(collectionId, itemName);
    // The record is moved out first because erase invalidates the iterator and shifts later
    // records down over this place.
    ColoredItem item = std::move(*it);
    coloredItems.erase(it);
    return item;
}

// In a list A, B, C, setting B gives A, C, B.
void SavedData::SetFreeModeProgressItem(int collectionId, const std::string& itemName, int freeModeProgress) {
    ColoredItem item = Take(collectionId, itemName);
    item.freeModeProgress = freeModeProgress;
    item.lastColoringMode = ColoringMode::Free;
    coloredItems.push_back(std::move(item));
}

void SavedData::SetByNumbersModeProgressItem(int collectionId, const std::string& itemName,
                                             int byNumbersProgress) {
    ColoredItem item = Take(collectionId, itemName);
    // freeModeProgress is left as it was: each mode keeps its own value, and lastColoringMode
    // tells which was set last.
    item.byNumbersProgress = byNumbersProgress;
    item.lastColoringMode = ColoringMode::ByNumbers;
    coloredItems.push_back(std::move(item));
}

// An unknown picture gets a record with zero progress here; lastColoringMode is not changed by
// unlocking.
void SavedData::SetItemFreeModeUnlocked(int collectionId, const std::string& itemName) {
    ColoredItem item = Take(collectionId, itemName);
    item.hasFreeMode = true;
    coloredItems.push_back(std::move(item));
}

void SavedData::SetItemWasFinished(int collectionId, const std::string& itemName) {
    ColoredItem item = Take(collectionId, itemName);
    item.wasFinished = true;
    coloredItems.push_back(std::move(item));
}

void SavedData::RefreshColoredItem(int collectionId, const std::string& itemName) {
    // Without this check Take would make a new record and the push below would store it, so an
    // untouched picture would count as started.
    if (!HasColoredItem(collectionId, itemName)) return;
    ColoredItem item = Take(collectionId, itemName);
    item.byNumbersProgress = 0;
    item.freeModeProgress = 0;
    coloredItems.push_back(std::move(item));
}

void SavedData::SetUnlockedItem(int collectionId, const std::string& itemName) {
    // Appends without a search, so the list keeps the order of unlocking.
    unlockedItems.emplace_back(collectionId, itemName);
}

void SavedData::SetReceivedData(const std::string& date) {
    lastReceivedDate = date;
}

}  // namespace game::model
