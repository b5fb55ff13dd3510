#pragma once
#include <string>
#include <vector>

#include "game/model/ColoredItem.h"
#include "game/model/ItemToSave.h"

namespace game::model {

// All saved progress. coloredItems runs from the least to the most recently changed record;
// every change moves its record to the end.
struct SavedData {
    std::vector<ColoredItem> coloredItems;
    std::vector<ItemToSave> unlockedItems;
    std::string lastReceivedDate;

    static inline auto Fields();  // in game/model/ModelFields.h

    // The record or nullptr; the pointer is valid until the next change of coloredItems.
    ColoredItem* GetColoredItem(int collectionId, const std::string& itemName);
    const ColoredItem* GetColoredItem(int collectionId, const std::string& itemName) const;
    const ColoredItem* GetColoredItem(const ItemToSave& key) const;
    bool HasColoredItem(int collectionId, const std::string& itemName) const;
    bool HasUnlockedItem(int collectionId, const std::string& itemName) const;
    void RemoveColoredItem(int collectionId, const std::string& itemName);

    void SetFreeModeProgressItem(int collectionId, const std::string& itemName, int freeModeProgress);
    void SetByNumbersModeProgressItem(int collectionId, const std::string& itemName, int byNumbersProgress);
    void SetItemFreeModeUnlocked(int collectionId, const std::string& itemName);
    void SetItemWasFinished(int collectionId, const std::string& itemName);
    // Resets both progress values of an existing record; the finished flag stays.
    void RefreshColoredItem(int collectionId, const std::string& itemName);
    void SetUnlockedItem(int collectionId, const std::string& itemName);
    void SetReceivedData(const std::string& date);

private:
    // Takes the record out of the list (or makes a new one) so the caller can change it and
    // put it back at the end.
    ColoredItem Take(int collectionId, const std::string& itemName);
};

}  // namespace game::model
