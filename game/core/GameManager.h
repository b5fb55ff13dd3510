#pragma once
// The one persistent object of the start scene. It owns the app-wide managers, the catalogue with
// the saved progress, and runs the start-up: settings at creation, then one routine on the first
// frame (splash, host check, menu and catalogue, notification permission, consent).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GameManagerWithData.h"
#include "game/remote/IItemsDataLoader.h"

namespace game::common {
class NativeBackController;
class ReviewRequester;
}  // namespace game::common
namespace game::community {
class CommunityImagesLoader;
}  // namespace game::community
namespace game::remote {
class ContentPackManager;
class HostController;
class RemoteDataUpdater;
class SimpleDownloader;
class XmlLoader;
}  // namespace game::remote

namespace game::core {

class GameManager : public GameManagerWithData<model::Categories>, public remote::IItemsDataLoader {
public:
    static inline engine::Ref<GameManager> Instance;
    static constexpr const char* TAG = "[Game Manager] ";
    // Tween pool sizes of the app.
    static constexpr size_t kTweenCapacity = 1250;
    static constexpr size_t kSequenceCapacity = 10;

    engine::Ref<common::ReviewRequester> reviewRequester;
    engine::Ref<common::NativeBackController> nativeBackController;
    engine::Ref<remote::XmlLoader> xmlLoader;
    engine::Ref<remote::RemoteDataUpdater> remoteDataUpdater;
    engine::Ref<remote::SimpleDownloader> simpleDownloader;
    engine::Ref<remote::ContentPackManager> contentPackManager;
    engine::Ref<remote::HostController> hostController;
    engine::Ref<community::CommunityImagesLoader> communityImagesLoader;

    engine::Event<>& onDataDeserialized;
    engine::Event<>& onDataUpdated;

    GameManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads the menu scene and starts the catalogue download.
    void LoadXmlDataOrFirstScene();

    // Catalogue outcomes (from the catalogue loader). These forward to the data half
    // (GameManagerData), defined in GameManager.cpp so this header does without it.
    void LoadLocalItemsData() override;
    void UpdateItemsData() override;
    void DeserializationTags();
    void DeserializationData(bool isUpdate);
    void LoadSavedData() override;

    void AddPublicationsIfCan();
    void AddPublication();
    void LoadRatedImagesData();
    void LoadPublishedImagesData();
    void AddRatedImageToData(const std::string& pictureId, const std::string& fileNameWithOutExtension,
                             bool isOstrel3DImage, bool isQuabel3DImage);
    bool WasCommunityImageRatedBefore(const std::string& pictureId,
                                      const std::string& fileNameWithOutExtension, bool isOstrel3DImage,
                                      bool isQuabel3DImage) const;
    void AddPublishedImageToData(const std::string& url);
    bool WasImagePublishedBefore(const std::string& pictureId) const;
    std::vector<model::ItemToSave> GetNextItems(int currentCollectionId,
                                                const std::string& currentItemName) override;
    void TryShowInAppReview();

    // True for a second start object, which destroys itself.
    bool isDuplicate() const { return duplicate_; }

    // Puts the picture in the session and loads the colouring scene (CommonUtils::LoadColoringScene).
    void LoadColoringScene(int collectionId, const std::string& itemName);

protected:
    // The menu scene by name in single mode, which also unloads the start scene.
    void LoadMenuScene() override;

private:
    void ApplySettings();
    void WireParts();
    engine::Routine StartUpRoutine();
    void OnHostsChecked();

    bool duplicate_ = false;
};

}  // namespace game::core
