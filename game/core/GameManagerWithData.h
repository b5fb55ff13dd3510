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

namespace game::model {
class Categories;
struct ItemToSave;
struct PublishedImagesData;
struct RatedImagesData;
}  // namespace game::model

namespace game::core {

class GameManagerData;

// Members are defined in GameManagerWithData.cpp, which instantiates the one catalogue type; the
// data half and its records stay out of this header so that only their users include them.
template <class T>
class GameManagerWithData : public GameManagerCore {
    static_assert(std::is_same_v<T, model::Categories>, "the data half keeps a Categories catalogue");

protected:
    // First, so the references below bind to a constructed object.
    std::unique_ptr<GameManagerData> data_;

public:
    GameManagerWithData(const GameManagerWithData&) = delete;
    ~GameManagerWithData() override;

    // Null until the first catalogue load.
    std::shared_ptr<T>& itemsData;
    // Created empty with the manager, never null.
    model::RatedImagesData& ratedImagesData;
    model::PublishedImagesData& publishedImagesData;

    GameManagerData& data() { return *data_; }

    virtual void LoadSavedData() = 0;
    virtual std::vector<model::ItemToSave> GetNextItems(int currentCollectionId,
                                                        const std::string& currentItemName) = 0;
    virtual void LoadLocalItemsData() = 0;

protected:
    GameManagerWithData();
};

extern template class GameManagerWithData<model::Categories>;

}  // namespace game::core
