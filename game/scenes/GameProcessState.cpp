/*
 * Clears the statics that would otherwise carry over from one game to the next, using the modules'
 * own resets where they have one and plain assignments elsewhere. It destroys no objects: the
 * singleton handles are just nulled, so tearing a scene down remains the job of whoever owns it.
 */
#include "game/scenes/GameProcessState.h"

#include "game/coloring/ColoringUtils.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/common/GlobalEvents.h"
#include "game/common/NativeBackController.h"
#include "game/common/OpenPictureFlow.h"
#include "game/common/ReviewRequester.h"
#include "game/common/SplashScreenManager.h"
#include "game/core/Ads/AdMobManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/ExitDialog.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/MenuDialogsManager.h"
#include "game/menu/MenuSessionData.h"
#include "game/remote/ContentPackUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

void GameProcessState::Reset() {
    core::GameSessionData::Reset();
    menu::MenuSessionData::Reset();
    common::GlobalEvents::Reset();
    common::OpenPictureFlow::isOpening = false;
    coloring::ColoringUtils::longTapLoggedToday = false;

    // Hooks the scenes fill in.
    common::NativeBackController::ResetRegistrations();
    // A hook left set could still reach into a scene from an earlier game, so these are emptied
    // and stay that way until a scene fills them in again.
    dialogs::DialogHooks::Reset();
    dialogs::ExitDialog::runSceneBackButton = nullptr;
    remote::ContentPackUtils::downloadDialog = nullptr;
    remote::ContentPackUtils::downloadDialogOwner = nullptr;
    remote::ContentPackUtils::onPlainDownloadProgress = nullptr;
    utils::CommonUtils::coloringSceneLoader = nullptr;
    menu::CategoryGridAdapter::openCommunityDialog = nullptr;
    coloring::PaintTexturesManager::SetReadHook(nullptr);

    // A test that wants editor behaviour from one of these classes has to set its flag after the
    // reset, because all four drop to false here.
    common::ReviewRequester::inEditor = false;
    common::SplashScreenManager::inEditor = false;
    core::AnalyticsManager::inEditor = false;
    core::AdMobManager::inEditor = false;

    // Handles read empty once their objects go; cleared so no test sees another's.
    core::GameManager::Instance = nullptr;
    menu::MenuDialogsManager::Instance = nullptr;
    coloring::GeneralColoringManager::Instance = nullptr;
}

}  // namespace game::scenes
