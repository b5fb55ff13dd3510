/*
 * Writes each request to DeviceRecords before acting on it, so Quit without a current App leaves
 * just the record.
 */
#include "engine/services/DesktopAppShell.h"

#include "engine/core/App.h"
#include "engine/services/DeviceRecords.h"

namespace engine {

void DesktopAppShell::OpenAppSettings() { DeviceRecords::Write("shell", "open app settings"); }

void DesktopAppShell::Quit() {
    DeviceRecords::Write("shell", "quit");
    if (App::Current()) App::Current()->Quit();
}

}  // namespace engine
