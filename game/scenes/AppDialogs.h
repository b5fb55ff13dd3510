#pragma once
// Builds the app-wide dialogs and the shared ones other scenes hold, as an editor's prefabs would
// be: backdrop, panel, texts, buttons bound to the dialog, and the back-key kind of each. Every
// dialog is built inactive. RegisterBackKeys puts the dialogs' back-key rule into the table.
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
namespace game::common {
class CommonUiManager;
}
namespace game::configs {
class GameConfig;
}
namespace game::core {
class AdsManager;
}

namespace game::dialogs {
class ColorSelectorDialog;
class DownloadingBundleDialog;
class ExitDialog;
class MorePublicationsPopup;
class RestartDialog;
class RewardedVideoClosedDialog;
class RewardedVideoNotLoaded;
class SaveProgressDialog;
class SystemSettingsDialog;
}  // namespace game::dialogs

namespace game::scenes {

class AppDialogs {
public:
    struct AppWide {
        dialogs::DownloadingBundleDialog* download = nullptr;
        dialogs::RewardedVideoNotLoaded* rewardedNotLoaded = nullptr;
        dialogs::RewardedVideoClosedDialog* rewardedClosed = nullptr;
        dialogs::ExitDialog* exit = nullptr;
    };

    // The dialogs CommonUiManager holds, under parent (its canvas), set into ui's fields; the
    // content-pack utilities' download dialog hook goes to the download dialog.
    static AppWide BuildAppWide(engine::Node* parent, common::CommonUiManager* ui,
                                engine::Ref<core::AdsManager> ads, const configs::GameConfig* config);

    static dialogs::RestartDialog* BuildRestartDialog(engine::Node* parent);
    static dialogs::SaveProgressDialog* BuildSaveProgressDialog(engine::Node* parent);
    static dialogs::SystemSettingsDialog* BuildSystemSettingsDialog(engine::Node* parent);
    static dialogs::MorePublicationsPopup* BuildMorePublicationsPopup(engine::Node* parent,
                                                                      common::CommonUiManager* ui,
                                                                      engine::Ref<core::AdsManager> ads);

    // Back closes each of these dialogs with its CloseDialog.
    static void RegisterBackKeys();
};

}  // namespace game::scenes
