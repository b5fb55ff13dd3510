#pragma once
// The game's process-wide state, reset in one call: session data, the menu's session data, the
// start-up and community flags, the hooks higher layers fill into lower ones, the back-key table
// and the singletons' handles. Tests call it before and after a game (the engine's own state is
// engine::ProcessState's). A game module that adds process-wide state exposes a reset and is listed
// here.
namespace game::scenes {

struct GameProcessState {
    static void Reset();
};

}  // namespace game::scenes
