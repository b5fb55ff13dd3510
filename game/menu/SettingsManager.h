#pragma once
// The menu's settings panel: switches for music, sound, notifications and moving the colouring
// camera with one finger, each flipping the setting its owner stores, and the privacy-policy link.
// While open it is the session's active dialog; the back key closes it without a click.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::menu {

class SettingsToggle;

class SettingsManager : public engine::Component {
public:
    engine::Ref<SettingsToggle> music;
    engine::Ref<SettingsToggle> sound;
    engine::Ref<SettingsToggle> notifications;
    engine::Ref<SettingsToggle> moveCamera;
    // The panel shown and hidden; this node when unset.
    engine::Ref<engine::Node> panel;
    // Opens an address in the system browser.
    std::function<void(const std::string&)> openUrl;

    void Start() override;

    void ShowSetting(bool withClickSound);
    void CloseSettings(bool withClickSound);
    void OnMusicClick();
    void OnSoundClick();
    void OnNotificationsClick();
    void OnMoveCameraClick();
    void OnPrivacyPolicyClick();

    // The switches show the current values at once.
    void InitToggles();
    // Back closes an open panel through CloseSettings(false).
    static void RegisterBackKey();

private:
    engine::Node* Panel() const;
};

}  // namespace game::menu
