#pragma once
// Keeps its rectangle's bottom edge above the banner: the edge follows the game's bottom offset
// (banner pixels, in canvas units).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game::menu {

class BannerOffsetFitter : public engine::Component {
public:
    // Canvas scale (pixels per unit); 1 when unset.
    std::function<float()> canvasScale;

    void Start() override;
    void OnDestroy() override;
    void Fit(float offsetPx);

private:
    float bottom_ = 0;
    bool kept_ = false;
    engine::EventHandlerId handler_ = 0;
    bool hooked_ = false;
};

}  // namespace game::menu
