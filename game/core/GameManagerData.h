#pragma once
// The data half of the app manager: the catalogue with the saved progress and the community records,
// their loading and the rules built on them. GameManagerWithData<Categories> keeps one of these and
// forwards to it (GameManager's LoadLocalItemsData, UpdateItemsData, LoadSavedData, GetNextItems, ...),
// so the start-up code only wires the hooks below.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/model/ItemToSave.h"
#include "game/model/PublishedImagesData.h"
#include "game/model/RatedImagesData.h"

namespace game::configs {
class GameConfig;
}
namespace game::model {
class Categories;
struct Data;
}  // namespace game::model

namespace game::core {

class GameManagerData {
public:
    // The config is read at call time (offline and test switches, tablet flag, session id); it may
    // be null in tests, which then get the defaults.
    explicit GameManagerData(const configs::GameConfig* config = nullptr);

    // Null until the first catalogue outcome.
    std::shared_ptr<model::Categories> itemsData;
    model::RatedImagesData ratedImagesData;
    model::PublishedImagesData publishedImagesData;

    // Raised once the first catalogue and the saved progress are loaded.
    engine::Event<> onDataDeserialized;
    // Raised after a later catalogue download has been applied.
    engine::Event<> onDataUpdated;

    // The store's review card (ReviewRequester::Request); empty does nothing.
    std::function<void()> requestReview;
    // Keys in [0, 1) for the next-picture choice; engine::Random by default.
    std::function<float()> random;

    // The catalogue loader's cached copy; "<data>/my_data.xml" unless set.
    void SetCachedCatalogPath(std::string path) { cachedCatalogPath_ = std::move(path); }
    std::string CachedCatalogPath() const;

    // First catalogue outcome of the process.
    void LoadLocalItemsData() { DeserializationTags(); }
    // A later successful download.
    void UpdateItemsData() { DeserializationData(true); }
    void DeserializationTags();
    void DeserializationData(bool isUpdate);
    void LoadSavedData();

    void LoadRatedImagesData();
    void LoadPublishedImagesData();
    void AddRatedImageToData(const std::string& pictureId, const std::string& fileNameWithOutExtension,
                             bool isOstrel3DImage, bool isQuabel3DImage);
    bool WasCommunityImageRatedBefore(const std::string& pictureId,
                                      const std::string& fileNameWithOutExtension, bool isOstrel3DImage,
                                      bool isQuabel3DImage) const;
    void AddPublishedImageToData(const std::string& url);
    bool WasImagePublishedBefore(const std::string& pictureId) const;
    bool WasImagePublishedBefore(int categoryId, const std::string& picName) const;

    std::vector<model::ItemToSave> GetNextItems(int currentCollectionId, const std::string& currentItemName);

    // At most once per session, and only once some picture reached 70 percent.
    void TryShowInAppReview();

    // The daily allowance of community publications.
    void AddPublicationsIfCan();
    // Only the preferences store is touched, so dialogs add one without the manager.
    static void AddPublication();

    static constexpr int DefaultPublishesCount = 2;
    static constexpr int ReviewProgress = 70;

private:
    bool ReadCatalog(model::Data& data, bool isUpdate);
    bool UseTestStruct() const;

    const configs::GameConfig* config_;
    std::string cachedCatalogPath_;
};

}  // namespace game::core
