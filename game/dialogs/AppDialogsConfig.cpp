/*
 * Fills the dialog settings from the "AppDialogsConfig" entry and returns the read's result.
 */
#include "game/dialogs/AppDialogsConfig.h"

#include "engine/platform/Config.h"

namespace game::dialogs {

bool AppDialogsConfig::LoadAssets() {
    return engine::Config::Read("AppDialogsConfig", *this);
}

}  // namespace game::dialogs
