#pragma once
// A script drives a session one step a line (blank lines and lines starting with # are skipped):
//   wait SECONDS | frames N | tap X Y | drag X1 Y1 X2 Y2 SECONDS | pinch X Y FACTOR SECONDS |
//   wheel X Y NOTCHES | press X Y | release | key NAME [SECONDS] | type TEXT | pause | resume |
//   until-log TEXT [TIMEOUT] | screenshot FILE | quit
// key presses a key (its names are Input::KeyFromName's) for one frame, or holds it SECONDS; type
// hands the rest of the line to the focused text field as typed text.
// wheel puts the mouse at X Y and turns the wheel one notch a frame (negative: towards the user);
// press puts finger 0 down and keeps it there through the next steps until release lifts it.
// Coordinates are screen pixels from the top left. until-log fails the run when TEXT has not been
// logged within TIMEOUT seconds (default 10); TEXT may be put in double quotes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class App;

struct ScriptStep {
    enum class Kind { Wait, Frames, Tap, Drag, Pinch, Wheel, Press, Release, Key, Type, Pause, Resume, UntilLog, Screenshot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    int64_t frames = 0;
    Vec2 a, b;
    float factor = 1;
    std::string text;
    int key = 0;  // an engine Key
};

class Script {
public:
    static std::optional<Script> Parse(const std::string& text, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

// Plays a script against the running App, one call per frame before the frame runs.
class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };
    using ScreenshotFn = std::function<bool(const std::string& path, std::string& error)>;

    explicit ScriptRunner(Script script) : script_(std::move(script)) {}
    void SetScreenshotHandler(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    // Feeds this frame's input for the current step and advances; frameSeconds is the frame's length.
    Status Tick(App& app, double frameSeconds);
    const std::string& error() const { return error_; }

private:
    bool StartStep(App& app);
    Status Fail(const std::string& message);

    Script script_;
    size_t index_ = 0;
    bool started_ = false;
    double elapsed_ = 0;
    int64_t framesInStep_ = 0;
    Vec2 pressed_;
    bool pressing_ = false;
    ScreenshotFn screenshot_;
    std::string error_;
};

}  // namespace engine
