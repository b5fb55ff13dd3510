/*
 * Runs the settings panel: opening, closing and the switches. A click handler asks the setting's
 * owner to flip its value, then shows the value the owner returns, so the panel keeps no copy of
 * its own. GameSessionData::activeDialog is shared with other dialogs and names this panel from
 * ShowSetting until CloseSettings.
 */
#include "game/menu/SettingsManager.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "game/common/NativeBackController.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/menu/MenuClick.h"
#include "game/menu/SettingsToggle.h"

namespace game::menu {

using core::GameManager;
using core::GameSessionData;

engine::Node* SettingsManager::Panel() const {
    return panel ? panel.get() : node();
}

void SettingsManager::Start() {
    InitToggles();
}

void SettingsManager::InitToggles() {
    auto* gm = GameManager::Instance.get();
    // Without a GameManager there are no values to show, and the switches stay as they are.
    if (!gm) return;
    // Set without animation: the switches should appear in place, not slide there while the panel
    // opens.
    if (auto* t = music.get()) t->SetStateImmediate(gm->audioConfig.musicOn);
    if (auto* t = sound.get()) t->SetStateImmediate(gm->audioConfig.soundOn);
    if (auto* t = notifications.get()) t->SetStateImmediate(gm->config.NotificationsOn());
    if (auto* t = moveCamera.get()) t->SetStateImmediate(gm->config.CanMovingCameraOneFinger());
}

void SettingsManager::ShowSetting(bool withClickSound) {
    engine::Node* p = Panel();
    // The panel may open before its first frame: the switches show the values now.
    if (!p->activeInHierarchy()) InitToggles();
    // Set on each call, even when the panel is already open.
    GameSessionData::activeDialog = p;
    if (withClickSound) PlayMenuClick();
    p->SetActive(true);
}

void SettingsManager::CloseSettings(bool withClickSound) {
    engine::Node* p = Panel();
    // Cleared only while it still names this panel; a dialog that has taken its place since stays
    // registered.
    if (GameSessionData::activeDialog.get() == p) GameSessionData::activeDialog = {};
    if (withClickSound) PlayMenuClick();
    p->SetActive(false);
}

void SettingsManager::OnMusicClick() {
    auto* gm = GameManager::Instance.get();
    // With no music manager nothing is flipped and the switch shows off.
    bool on = false;
    if (gm && gm->musicManager) on = gm->musicManager->ToggleMusic(true);
    // The click comes after the music is switched but before the knob starts to move.
    PlayMenuClick();
    if (auto* t = music.get()) t->SetState(on);
}

void SettingsManager::OnSoundClick() {
    auto* gm = GameManager::Instance.get();
    // The && chain stops at the first missing manager, which gives false and shows the switch off.
    const bool on = gm && gm->soundVibroManager && gm->soundVibroManager->ToggleSound();
    // After the switch, so turning sound off is silent and turning it on is heard.
    PlayMenuClick();
    if (auto* t = sound.get()) t->SetState(on);
}

void SettingsManager::OnNotificationsClick() {
    PlayMenuClick();
    auto* gm = GameManager::Instance.get();
    // The toggle call both flips the stored setting and returns the value to show, so it must run
    // just once per click.
    const bool on = gm && gm->config.ToggleNotification();
    if (auto* t = notifications.get()) t->SetState(on);
}

void SettingsManager::OnMoveCameraClick() {
    PlayMenuClick();
    auto* gm = GameManager::Instance.get();
    const bool on = gm && gm->config.SwitchCanMovingCameraOneFinger();
    if (auto* t = moveCamera.get()) t->SetState(on);
}

void SettingsManager::OnPrivacyPolicyClick() {
    auto* gm = GameManager::Instance.get();
    if (!gm) return;
    const std::string& url = gm->config.appData.commonPrivacyPolicy;
    if (openUrl)
        openUrl(url);
    else
        engine::Services::Urls().OpenUrl(url);
}

void SettingsManager::RegisterBackKey() {
    // The closer captures no panel. It looks the panels up at each back press, so it stays valid
    // when the menu is destroyed and built again.
    common::NativeBackController::RegisterCloser(common::UIObjectType::Settings, [] {
        for (auto* s : engine::FindObjectsOfType<SettingsManager>(true)) {
            engine::Node* p = s->Panel();
            if (p && p->activeInHierarchy()) {
                // Closes one open panel per press; true reports the press as handled.
                s->CloseSettings(false);
                return true;
            }
        }
        // No panel was open, so the press is reported as not handled.
        return false;
    });
}

}  // namespace game::menu
