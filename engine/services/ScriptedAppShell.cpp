/*
 * Counts a quit request before deciding whether to forward it, so it counts even with no App
 * running.
 */
#include "engine/services/ScriptedAppShell.h"

#include "engine/core/App.h"

namespace engine {

void ScriptedAppShell::Quit() {
    ++quits_;
    if (quitsApp_ && App::Current()) App::Current()->Quit();
}

}  // namespace engine
