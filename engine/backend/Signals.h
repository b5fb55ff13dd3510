#pragma once
// Termination signals (SIGINT, SIGTERM, SIGHUP) become a quit request that the main loop answers
// at the end of the frame, so the game saves and logs its end as it does for a closed window.
namespace engine {

class Signals {
public:
    // Installs the handlers; a second signal after the first ends the process at once.
    static void Install();
    // The signal received, or 0.
    static int Received();
    static void Clear();
};

}  // namespace engine
