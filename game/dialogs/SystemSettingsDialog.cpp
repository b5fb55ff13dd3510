/*
 * Closes the dialog, then opens the app's page in the system settings.
 */
#include "game/dialogs/SystemSettingsDialog.h"

#include "engine/services/Services.h"

namespace game::dialogs {

void SystemSettingsDialog::OnGoToSettingsClick() {
    CloseDialog();
    engine::Services::Shell().OpenAppSettings();
}

}  // namespace game::dialogs
