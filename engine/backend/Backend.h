#pragma once
// Where frames come from and go to: a headless stepper or a window.
#include <string>

#include "engine/backend/Options.h"

namespace engine {

class App;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Open(const Options& options, std::string& error) = 0;
    // Feeds this frame's raw input; window events may ask the App to pause or quit.
    virtual void PumpEvents(App& app) = 0;
    // Length of the next frame; a window waits here to keep the target frame rate.
    virtual double NextFrameSeconds(App& app) = 0;
    // Shows the frame just rendered.
    virtual void Present() = 0;
    virtual bool headless() const = 0;
};

// Steps time by 1/60 s without sleeping; input comes only from scripts and tests.
class HeadlessBackend : public Backend {
public:
    bool Open(const Options&, std::string&) override { return true; }
    void PumpEvents(App&) override {}
    double NextFrameSeconds(App&) override { return 1.0 / 60.0; }
    void Present() override {}
    bool headless() const override { return true; }
};

}  // namespace engine
