#pragma once
// The avatar chooser over the profile: one cell per started picture's preview; a tap saves that
// preview as the avatar and closes the chooser.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game::menu {

class ProfileAvatarCell;
class ProfileManager;

class ProfileAvatarSelector : public engine::Component {
public:
    static constexpr double kOpenSeconds = 0.4;
    static constexpr double kCloseSeconds = 0.2;
    static inline engine::Event<ProfileAvatarCell*> OnAvatarSelected;

    engine::Ref<ProfileManager> profileManager;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> noPicturesIcon;
    engine::Ref<engine::Node> avatarCellTemplate;
    engine::Ref<engine::Node> content;
    std::vector<engine::Ref<ProfileAvatarCell>> avatars;
    engine::Ref<ProfileAvatarCell> curSelectedCell;

    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void Close();

private:
    void OnSelected(ProfileAvatarCell* cell);
    void Fade(float to, double seconds);
    engine::EventHandlerId handler_ = 0;
    bool hooked_ = false;
};

}  // namespace game::menu
