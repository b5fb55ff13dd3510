/*
 * Runs the menu scene from entry to exit. Awake clears the picture-opening flag and, when the menu
 * was loaded before, stops the updater's routines and has the catalogue loaded again. Start
 * launches a routine that switches the music, waits until GameSessionData reports the data as
 * deserialised, then hooks up and starts the updater. OnDisable deletes the community images on
 * disk.
 */
#include "game/menu/MenuManager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "game/common/OpenPictureFlow.h"
#include "game/configs/GameConfig.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/MenuSessionData.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/remote/XmlLoader.h"
#include "game/utils/Pathes.h"

namespace game::menu {

using core::GameManager;
using core::GameSessionData;

void MenuManager::ClearCachedSharedImages() {
    const std::string dir = utils::Pathes::GetPathToCommunityImagesDirectory();
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing: a failed check counts as no
    // directory, and a failed delete is only logged.
    if (!std::filesystem::exists(dir, ec)) return;
    std::filesystem::remove_all(dir, ec);
    if (ec) engine::Log::Warning(std::string(TAG) + "Community images not deleted: " + ec.message());
}

void MenuManager::SetInitValues() {
    if (auto* gm = GameManager::Instance.get()) gm->config.currentSceneId = 0;
}

void MenuManager::Awake() {
    common::OpenPictureFlow::isOpening = false;
    // On the first menu load there are no earlier passes to stop, so only the flag above is reset.
    if (!GameSessionData::wasMenuLoaded) return;
    // Back from a picture: the passes start over after a fresh catalogue check.
    auto* gm = GameManager::Instance.get();
    if (!gm) return;
    if (auto* updater = gm->remoteDataUpdater.get()) updater->StopAllRoutines();
    if (auto* loader = gm->xmlLoader.get()) loader->LoadXmlData();
}

void MenuManager::Start() {
    engine::Log::Info(std::string(TAG) + "Menu scene started.");
    StartRoutine(StartMenu());
}

engine::Routine MenuManager::StartMenu() {
    if (auto* gm = GameManager::Instance.get(); gm && gm->musicManager) gm->musicManager->ChangeMusicForScene(true);
    auto loaded = [] { return GameSessionData::wasDataDeserialised; };
    co_await engine::Wait::Until(loaded);
    MenuSessionData::wasFirstDataRecycled = false;
    // Looked up again after the wait, since a pointer taken before the suspension could be stale
    // by now.
    auto* gm = GameManager::Instance.get();
    if (auto* updater = gm ? gm->remoteDataUpdater.get() : nullptr) {
        // Set before Init, and after the flag was lowered, so that a pass finishing early is
        // neither missed nor overwritten.
        updater->setFirstDataRecycled = [] { MenuSessionData::wasFirstDataRecycled = true; };
        updater->Init();
    } else {
        // With no updater nothing would ever call back, so the flag is raised at once.
        MenuSessionData::wasFirstDataRecycled = true;
    }
    SetInitValues();
}

void MenuManager::OnDisable() {
    ClearCachedSharedImages();
}

}  // namespace game::menu
