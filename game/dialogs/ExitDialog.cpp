/*
 * The text and the effect of Yes both depend on whether the current scene id is 1. The answer is
 * cached when the text is set, and Update rewrites the text if the scene changes while the dialog
 * is open. Yes closes the dialog first, then quits the app or runs the scene's back button.
 */
#include "game/dialogs/ExitDialog.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/configs/GameConfig.h"

namespace game::dialogs {

// Without a config this is false, so Yes quits.
bool ExitDialog::InColoringScene() const { return config && config->currentSceneId == 1; }

void ExitDialog::ShowText() {
    isColoringScene = InColoringScene();
    if (auto* t = mainText.get())
        t->SetText(engine::Localization::Get(isColoringScene ? "Dialogs/Exit/ExitColoringText"
                                                             : "Dialogs/Exit/ExitAppText"));
}

void ExitDialog::ShowDialog() {
    ShowText();
    DialogManager::ShowDialog();
}

void ExitDialog::Update() {
    // Comparing with the cached value limits the text lookup to actual changes.
    if (isActive && isColoringScene != InColoringScene()) ShowText();
}

void ExitDialog::OnYesClick() {
    PlayClick();
    CloseDialog();
    // Read again because the scene may have changed since the last Update.
    isColoringScene = InColoringScene();
    if (!isColoringScene) {
        engine::Services::Shell().Quit();
        return;
    }
    if (!runSceneBackButton || !runSceneBackButton())
        engine::Log::Warning("[Exit Dialog] No back button in the colouring scene.");
}

}  // namespace game::dialogs
