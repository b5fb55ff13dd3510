#pragma once
// The menu canvas matches height on tablets (whMatch) and width on phones.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasScaler;
}

namespace game::menu {

class MenuCanvasScaler : public engine::Component {
public:
    float whMatch = 1;
    float _currentMatch = 0;
    engine::Ref<engine::ui::CanvasScaler> _canvasScaler;

    void Awake() override;
    void Start() override;
};

}  // namespace game::menu
