#pragma once
// The finish screen's toast for save and publish results: an icon and a text that fade in, stay
// and fade out. A save toast always shows; a publish toast is not started over another publish or
// "nothing to publish" toast.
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

namespace game::coloring {

class FinishImageNotification : public engine::Component {
public:
    static constexpr double kFadeSeconds = 1;
    static constexpr double kSaveHoldSeconds = 1;
    static constexpr double kPublishHoldSeconds = 2;

    engine::Ref<engine::Node> iconSuccess;
    engine::Ref<engine::Node> iconFailed;
    engine::Ref<engine::Node> iconPublishSuccess;
    engine::Ref<engine::Node> iconPublishFailed;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Color colorTextSuccess = engine::Color::White();
    engine::Color colorTextFailed = engine::Color::White();
    bool isShowing = false;

    void ShowSaveNotif(bool isSuccess);
    void ShowPublishNotif(bool isSuccess);
    void ShowNoPublish();
    void StopShow();
    void HideAllIcons();

private:
    void Show(const std::string& term, bool success, double hold, bool publish);
};

}  // namespace game::coloring
