#pragma once
// The toast of both community dialogs: an icon and a text that fade in over a second, stay, and
// fade out over a second. A request while a toast shows is dropped, not queued; StopShow ends the
// toast at once so the next request shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game::community {

class CommunityImageNotification : public engine::Component {
public:
    static constexpr double kFadeSeconds = 1;
    static constexpr double kPublishHoldSeconds = 2;
    static constexpr double kHoldSeconds = 1;

    engine::Ref<engine::Node> iconPublishSuccess;
    engine::Ref<engine::Node> iconPublishFailed;
    engine::Ref<engine::Node> iconLike;
    engine::Ref<engine::ui::Text> infoText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Color colotTextSuccess = engine::Color::White();
    engine::Color colotTextFailed = engine::Color::White();
    bool isShowing = false;
    // The term of the toast showing now or last shown.
    std::string shownTerm;

    void ShowPublishNotif(bool isSuccess);
    void ShowRateNotif(bool isLike);
    void ShowAlreadyRate();
    void ShowCantLikeYourArt();
    void ShowNoPublish();
    void StopShow();

private:
    enum class Icon { None, PublishSuccess, PublishFailed, Like };
    void Show(Icon icon, bool success, const std::string& term, double hold);
};

}  // namespace game::community
