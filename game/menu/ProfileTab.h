#pragma once
// A tab header that tweens its title and underline between the active and inactive colours.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace game::menu {

class ProfileTab : public engine::Component {
public:
    static constexpr double kSeconds = 0.2;

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Graphic> underline;
    engine::Color activeColor{0.15f, 0.27f, 0.33f, 1};
    engine::Color inactiveColor{0.55f, 0.55f, 0.55f, 1};

    void UpdateStateTab(bool state);
    void SetStateImmediate(bool state);
    bool isActive() const { return isActive_; }

private:
    bool isActive_ = false;
};

}  // namespace game::menu
