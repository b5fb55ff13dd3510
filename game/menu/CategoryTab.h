#pragma once
// A coloured tab button: its title (and, on the community tab, its icon) tween between the active
// and inactive colours of its kind.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Button;
class Graphic;
class Text;
}  // namespace engine::ui

namespace game::menu {

class CategoryTab : public engine::Component {
public:
    engine::Color defaultActiveColor{0.15f, 0.27f, 0.33f, 1};
    engine::Color defaultInactiveColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::ui::Graphic> communityIcon;
    engine::Color communityActiveColor{0.91f, 0.44f, 0.32f, 1};
    engine::Color communityInactiveColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> title;
    std::string xmlTitle;
    int index = 0;
    float timeTween = 0.2f;
    bool isCommunity = false;
    bool isActive = false;

    // The title takes its kind's inactive colour at once.
    void Init();
    void SetTabActiveState(bool state);
    void SetCommunity();

private:
    engine::Color ColourOf(bool active) const;
};

}  // namespace game::menu
