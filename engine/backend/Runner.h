#pragma once
// The main loop: pumps the backend, plays the script, runs frames until quit or a limit.
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Options.h"
#include "engine/backend/Script.h"

namespace engine {

class Runner {
public:
    // Returns the process exit status: 0 on a clean end, 1 when a script step failed.
    static int Run(App& app, Backend& backend, const Options& options, ScriptRunner* script);
};

}  // namespace engine
