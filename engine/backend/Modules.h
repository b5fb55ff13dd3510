#pragma once
// Plugs the engine's per-frame modules into an App: input, HTTP polling, tweens, rendering and the
// preferences save. The game and the headless test fixture both start through here.
namespace engine {

class App;
class Image;

struct ModuleOptions {
    bool render = true;
};

void InstallModules(App& app, const ModuleOptions& options = {});

}  // namespace engine
