#pragma once
// The finish screen's small "publish to community" bubble: it pops out of its button and publishes
// the finished picture in one tap, from 30 percent progress, without the panel's rules consent and
// without touching the publication allowance.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui
namespace game::community {
class CommunityImagesLoader;
}

namespace game::coloring {

class FinishImageNotification;

class ShareToBubble : public engine::Component {
public:
    static constexpr int kNecessaryProgress = 30;

    // The free-mode progress percent of the open picture.
    std::function<int()> freeModeProgress;
    engine::Ref<engine::ui::RectTransform> rectShareToButton;
    engine::Ref<engine::ui::RectTransform> rectBubble;
    engine::Ref<engine::Node> shareToButtonActiveIcon;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<FinishImageNotification> notification;
    float tweenTime = 0.2f;
    // The loader to upload with; the GameManager's when unset.
    engine::Ref<community::CommunityImagesLoader> loader;
    std::function<void()> playClick;

    void ShowBubble();
    void HideBubble();
    void PublishImage();
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace game::coloring
