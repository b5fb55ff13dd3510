#pragma once
// Counts settings-page openings and quit requests; quitting reaches the App only when asked to.
#include "engine/services/AppShell.h"

namespace engine {

class ScriptedAppShell : public AppShell {
public:
    void OpenAppSettings() override { ++settingsOpened_; }
    void Quit() override;
    void SetQuitsApp(bool on) { quitsApp_ = on; }
    int settingsOpened() const { return settingsOpened_; }
    int quits() const { return quits_; }

private:
    int settingsOpened_ = 0, quits_ = 0;
    bool quitsApp_ = false;
};

}  // namespace engine
