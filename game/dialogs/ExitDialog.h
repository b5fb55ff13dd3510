#pragma once
// "Leave?": outside the colouring scene Yes quits the app; in it, Yes saves and returns to the menu
// through the scene's back button. The dialog lives on across scene loads, so the scene it is in
// when answered decides, and its text follows a scene change while it is open.
#include <functional>

#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine::ui {
class Text;
}
namespace game::configs {
class GameConfig;
}

namespace game::dialogs {

class ExitDialog : public DialogManager {
public:
    engine::Ref<engine::ui::Text> mainText;
    bool isColoringScene = false;
    // currentSceneId; wired by the builder.
    const configs::GameConfig* config = nullptr;

    // The colouring scene's BackButton.OnBackButtonClick; false when that scene has none. The
    // colouring scene fills it in.
    static inline std::function<bool()> runSceneBackButton;

    void ShowDialog() override;
    void Update() override;
    void OnYesClick();

private:
    bool InColoringScene() const;
    void ShowText();
};

}  // namespace game::dialogs
