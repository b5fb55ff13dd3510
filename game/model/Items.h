#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game::model {

struct ColoredItem;
struct Item;
struct SavedData;

// Catalogue base: owns the saved progress and rewrites the progress file whole after every change.
class Items {
public:
    // The saved progress is held out of line so that the catalogue's users need not include its
    // records; copies and moves behave as for a value member.
    Items();
    virtual ~Items();
    Items(const Items& other);
    Items& operator=(const Items& other);
    Items(Items&& other);
    Items& operator=(Items&& other);

    virtual int GetCompletedCollectionsCount() const = 0;
    virtual std::string GetCollectionName(int collectionId) const = 0;
    // Never null: a picture that is not in the catalogue gives a record holding only its name.
    virtual std::shared_ptr<Item> FindItem(int collectionId, const std::string& itemName) const = 0;

    // Empty progress until some is set.
    const SavedData& GetSavedData() const;
    bool HasSavedData() const { return savedData_ != nullptr; }
    // Replacing progress that was held writes the file; the first assignment (the load) does not.
    void SetSavedData(SavedData data);

    void SetFreeModeProgressItem(int collectionId, const std::string& itemName, int freeModeProgress);
    void SetByNumbersModeProgressItem(int collectionId, const std::string& itemName, int byNumbersProgress);
    void SetItemFreeModeUnlocked(int collectionId, const std::string& itemName);
    void SetItemWasFinished(int collectionId, const std::string& itemName);
    void RefreshColoredItem(int collectionId, const std::string& itemName);
    void SetUnlockedItem(int collectionId, const std::string& itemName);
    void SetReceivedData(const std::string& date);
    // False when the file could not be written; the progress in memory is kept either way.
    bool SaveColoredData();

    int GetFreeModeItemProgress(int collectionId, const std::string& itemName) const;
    bool HasColoredItemWithProgress(int progress) const;
    bool HasFreeMode(int collectionId, const std::string& itemName) const;
    bool HasFinishedItem(int collectionId, const std::string& itemName) const;
    int GetStartedItemsCount() const;
    int GetFinishedItemsCount() const;
    std::vector<ColoredItem> GetFinishedItems() const;
    std::vector<ColoredItem> GetStartedItems() const;
    bool IsByNumbersModeItemWasStarted(int collectionId, const std::string& itemName) const;
    bool IsFreeModeItemWasStarted(int collectionId, const std::string& itemName) const;
    int GetCompletedItemsCount(int collectionId) const;

private:
    SavedData& Mutable();

    // Null until the first progress is set or loaded.
    std::unique_ptr<SavedData> savedData_;
};

}  // namespace game::model
