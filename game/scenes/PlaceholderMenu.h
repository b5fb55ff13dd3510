#pragma once
// Stand-in for the menu scene until it lands: a title, the catalogue's counts once it is loaded,
// and a tap or Enter that opens the first picture through the transition overlay.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::scenes {

class PlaceholderMenu : public engine::Component {
public:
    static constexpr const char* TAG = "[Menu] ";

    engine::Ref<engine::ui::Text> countsText;
    std::string countsPattern;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenFirstPicture();

private:
    void ShowCounts();
    engine::EventHandlerId dataHandler_ = 0;
    bool subscribed_ = false;
    bool opening_ = false;
};

}  // namespace game::scenes
