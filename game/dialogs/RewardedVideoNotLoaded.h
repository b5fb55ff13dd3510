#pragma once
// "No video is available right now": offers a retry.
#include <functional>

#include "engine/core/Ref.h"
#include "game/core/Ads/RewardedAdType.h"
#include "game/dialogs/DialogManager.h"

namespace engine {
class Node;
}
namespace engine::ui {
class RectTransform;
}
namespace game::common {
class CommonUiManager;
}
namespace game::core {
class AdsManager;
}

namespace game::dialogs {

class RewardedVideoNotLoaded : public DialogManager {
public:
    using Action = std::function<void()>;
    static constexpr float kPopupHeight = 1350;

    engine::Ref<engine::ui::RectTransform> popupRect;
    // The offline message (shown in the menu's offline tab) and the standard one.
    engine::Ref<engine::Node> text1;
    engine::Ref<engine::Node> text2;
    Action onVideoComplete;
    Action onVideoClosed;
    engine::Ref<core::AdsManager> ads;
    engine::Ref<common::CommonUiManager> ui;
    float offlinePopupHeight = 1100;

    // How callers open it: the rewarded type and both actions are set every time, so nothing of an
    // earlier flow can run.
    void ShowFor(core::RewardedAdType type, Action onComplete, Action onClosed);

    void ShowDialog() override;
    // The same dialog with the offline message.
    void ShowDialogInOfflineTab();
    void Retry();

private:
    void Layout(bool offline);
};

}  // namespace game::dialogs
