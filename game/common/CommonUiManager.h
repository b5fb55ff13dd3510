#pragma once
// The app-wide owner of the dialogs any scene may need, the transition overlay and the splash. It
// lives on the persistent start-scene object (GameManagerCore::uiManager). The dialog fields are
// typed by the dialog base until the app-wide dialogs exist; each is optional.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/SceneTransitionManager.h"
#include "game/common/SplashScreenManager.h"
#include "game/dialogs/DialogManager.h"

namespace game::common {

class CommonUiManager : public engine::Component {
public:
    engine::Ref<SceneTransitionManager> sceneTransition;
    engine::Ref<SplashScreenManager> splashScreen;
    engine::Ref<dialogs::DialogManager> rewardedNotLoadedDialog;
    engine::Ref<dialogs::DialogManager> rewardedClosedDialog;
    engine::Ref<dialogs::DialogManager> downloadDialog;
    engine::Ref<dialogs::DialogManager> rateUsDialog;
    engine::Ref<dialogs::DialogManager> exitDialog;
    engine::Event<> _onFirstSceneLoaded;

    void AnimateTransitionAndDoAction(bool withAd, std::function<void()> action);
    void HideTransitionImage(std::function<void()> onHidden);
    void HideTransitionImageImmediate();
    // False without an overlay.
    bool isSceneTransitionActive() const;
    void HideDialogs();
    void ShowFirstScene();
    void SetShowFirstSceneAction(std::function<void()> action);
    void SetSplashScreenCompletedAction(std::function<void()> action);
};

}  // namespace game::common
