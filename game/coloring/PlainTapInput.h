#pragma once
// Turns a short one-finger press that neither moved nor began on the interface into a tap at a
// screen point. The scene's taps go through it until the touch camera takes them over.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::coloring {

class PlainTapInput : public engine::Component {
public:
    float slopPixels = 12.0f;
    float maxSeconds = 0.5f;
    std::function<void(engine::Vec2)> onTap;

    void Update() override;

private:
    bool tracking_ = false;
    bool cancelled_ = false;
    int finger_ = -1;
    double began_ = 0;
};

}  // namespace game::coloring
