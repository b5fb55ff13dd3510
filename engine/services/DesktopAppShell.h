#pragma once
// The desktop has no per-app settings page: the request is recorded. Quit is recorded and quits.
#include "engine/services/AppShell.h"

namespace engine {

class DesktopAppShell : public AppShell {
public:
    void OpenAppSettings() override;
    void Quit() override;
};

}  // namespace engine
