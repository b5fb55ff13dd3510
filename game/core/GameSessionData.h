#pragma once
// State of the running process, shared by every scene. Static on purpose: it outlives scene loads.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/ColoringMode.h"
#include "game/utils/CurrentPicture.h"

namespace engine {
class Node;
}

namespace game::core {

class GameSessionData {
public:
    // The picture being opened or coloured (set by CommonUtils::LoadColoringScene); the path
    // helpers read the first two from utils::CurrentPicture, which these name.
    static inline int& CollectionId = utils::CurrentPicture::collectionId;
    static inline std::string CollectionName;
    static inline std::shared_ptr<model::Item>& Item = utils::CurrentPicture::item;

    static inline model::ColoringMode DefaultColoringMode = model::ColoringMode::Free;

    // Start-up flags, each set once per process.
    static inline bool wasMenuLoaded = false;
    static inline bool wasContentCatalogUpdated = false;
    static inline bool wasConsentCompleted = false;
    static inline bool wasRequestNotifCompleted = false;
    static inline bool wasDataDeserialised = false;
    static inline bool wasFirebaseInited = false;

    static inline bool imgWasPublished = false;
    static inline bool isFirstSaveFileOnDevice = true;

    // Data host choice of the host check.
    static inline std::string overrideHost;
    static inline bool needOverrideHost = false;

    // The scene the start-up opens in place of the menu (the --scene option), once.
    static inline std::string directScene;

    static inline bool isTutorialActive = false;
    // The dialog on screen; a weak handle so a destroyed dialog reads as none.
    static inline engine::Ref<engine::Node> activeDialog;

    // The persistent player id: the stored "UserID", or a new GUID stored on first use.
    static std::string UserId();

    // Back to the values of a fresh process (tests).
    static void Reset();
};

}  // namespace game::core
