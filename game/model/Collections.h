#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/model/Collection.h"
#include "game/model/Items.h"

namespace game::model {

// The preparation tool's catalogue: pictures grouped into numbered collections, kept as JSON.
class Collections : public Items {
public:
    int apiVersion = 0;
    std::vector<Collection> collections;

    static inline auto Fields();  // in game/model/ModelFields.h

    Collection* GetCollectionById(int collectionId);
    const Collection* GetCollectionById(int collectionId) const;
    std::string GetCollectionName(int collectionId) const override;
    // The collection's index in the list, or -1.
    int GetCollectionSiblingId(int collectionId) const;
    bool HasItem(int collectionId, const std::string& itemName) const;
    std::shared_ptr<Item> FindItem(int collectionId, const std::string& itemName) const override;

    // All of the collection's pictures are finished in the saved progress.
    bool IsComplete(const Collection& collection) const;
    int GetCompletedCollectionsCount() const override;
    // The first collection that is not complete, else the last one; null when there are none.
    const Collection* GetFirstUncompletedCollection() const;

    std::string ToJson() const;
    bool FromJson(const std::string& text, std::string* error = nullptr);

    // A missing or empty file gives no collections. A file that does not parse is moved aside and
    // logged, and the list starts empty (false).
    bool LoadFromFile(const std::string& path);
    // Atomic; false (logged) when the write failed.
    bool SaveToFile(const std::string& path) const;
};

}  // namespace game::model
