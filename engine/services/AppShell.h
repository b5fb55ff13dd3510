#pragma once
// The operating system around the app: its settings page for this app, and quitting.
namespace engine {

class AppShell {
public:
    virtual ~AppShell() = default;
    virtual void OpenAppSettings() = 0;
    // Asks the App to quit (it raises pause first).
    virtual void Quit() = 0;
};

}  // namespace engine
