#pragma once
// Stand-in for the colouring scene until it lands: names the opened picture, hides the overlay,
// and goes back to the menu on the back key.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::scenes {

class PlaceholderColoring : public engine::Component {
public:
    static constexpr const char* TAG = "[Coloring] ";

    engine::Ref<engine::ui::Text> titleText;

    void Start() override;
    void OnDestroy() override;

    void BackToMenu();

private:
    bool leaving_ = false;
};

}  // namespace game::scenes
