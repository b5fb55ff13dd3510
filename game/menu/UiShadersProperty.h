#pragma once
// Drives the image material's "_DissolveAmount" from an animated value, after each frame's updates.
#include "engine/core/Component.h"

namespace game::menu {

class UiShadersProperty : public engine::Component {
public:
    static constexpr const char* kProperty = "_DissolveAmount";
    float _myCustomFloat = 0;  // animated

    void Awake() override;
    void LateUpdate() override;

private:
    float __myCustomFloatActualValue = 0;
};

}  // namespace game::menu
