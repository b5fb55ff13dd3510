#pragma once
// An SDL2 window: the mouse becomes touches as MouseTouches describes (left finger, right or
// Ctrl-drag pinch, middle-drag two-finger pan, wheel pinch), Escape and Backspace are the back
// key, F12 saves a screenshot. Focus loss and minimising pause the App; closing the window quits it.
#include <chrono>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlBackend : public Backend {
public:
    ~SdlBackend() override;
    // True when a display can be opened (SDL video initialises).
    static bool DisplayAvailable();

    bool Open(const Options& options, std::string& error) override;
    void PumpEvents(App& app) override;
    double NextFrameSeconds(App& app) override;
    void Present() override;
    bool headless() const override { return false; }

private:
    Vec2 ToScreen(int x, int y) const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    int screenshotCount_ = 0;
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
