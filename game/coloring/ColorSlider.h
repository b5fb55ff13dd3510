#pragma once
// A slider of the colour selector, tinted with a colour: its background's "_ColorFrom" and its
// handle take it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace game::coloring {

class ColorSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Slider> Slider;

    void SetColor(float r, float g, float b, float a);

private:
    engine::Ref<engine::ui::Image> _handleImage;
    bool _inited = false;
};

}  // namespace game::coloring
