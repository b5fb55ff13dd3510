#pragma once
// The data half of the app manager: the catalogue with the saved progress and the community
// records. The catalogue work itself is GameManagerData's; this layer holds one and exposes its
// fields under the manager's names.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/GameManagerCore.h"
#include "game/core/GameManagerData.h"
#include "game/model/ItemToSave.h"
#include "game/model/PublishedImagesData.h"
#include "game/model/RatedImagesData.h"

namespace game::core {

template <class T>
class GameManagerWithData : public GameManagerCore {
    static_assert(std::is_same_v<T, model::Categories>, "the data half keeps a Categories catalogue");

protected:
    // First, so the references below bind to a constructed object.
    GameManagerData data_;

public:
    GameManagerWithData(const GameManagerWithData&) = delete;

    // Null until the first catalogue load.
    std::shared_ptr<T>& itemsData = data_.itemsData;
    // Created empty with the manager, never null.
    model::RatedImagesData& ratedImagesData = data_.ratedImagesData;
    model::PublishedImagesData& publishedImagesData = data_.publishedImagesData;

    GameManagerData& data() { return data_; }

    virtual void LoadSavedData() = 0;
    virtual std::vector<model::ItemToSave> GetNextItems(int currentCollectionId,
                                                        const std::string& currentItemName) = 0;
    virtual void LoadLocalItemsData() = 0;

protected:
    GameManagerWithData() : data_(&config) {}
};

}  // namespace game::core
