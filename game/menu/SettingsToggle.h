#pragma once
// A settings switch: a face and a knob that slide and fade to on or off over 0.25 s, with its
// on and off labels coloured to match.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Color32.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::menu {

class SettingsToggle : public engine::Component {
public:
    static constexpr double kSeconds = 0.25;

    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::RectTransform> circle;
    engine::Ref<engine::ui::Text> _offText;
    engine::Ref<engine::ui::Image> _sircleImage;
    engine::Ref<engine::ui::Text> _onText;
    engine::Color32 _inactiveTextColor{120, 120, 120, 255};
    engine::Color32 _activeTextColor{38, 70, 83, 255};
    float _activeCirclePosition = 80;
    float _inactiveCirclePosition = -20;
    engine::Color _inactiveColor{1, 1, 1, 0};
    engine::Color _activeColor{1, 1, 1, 1};

    void SetState(bool on);
    void SetStateImmediate(bool on);
    bool state() const { return state_; }

private:
    void SetTexts(bool on);
    bool state_ = false;
};

}  // namespace game::menu
