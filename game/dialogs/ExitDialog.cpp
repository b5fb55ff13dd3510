#include "game/dialogs/ExitDialog.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/configs/GameConfig.h"

namespace game::dialogs {

void ExitDialog::ShowDialog() {
    isColoringScene = config && config->currentSceneId == 1;
    if (auto* t = mainText.get())
        t->SetText(engine::Localization::Get(isColoringScene ? "Dialogs/Exit/ExitColoringText"
                                                             : "Dialogs/Exit/ExitAppText"));
    DialogManager::ShowDialog();
}

void ExitDialog::OnYesClick() {
    PlayClick();
    CloseDialog();
    if (!isColoringScene) {
        engine::Services::Shell().Quit();
        return;
    }
    if (!runSceneBackButton || !runSceneBackButton())
        engine::Log::Warning("[Exit Dialog] No back button in the colouring scene.");
}

}  // namespace game::dialogs
