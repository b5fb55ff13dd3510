#pragma once
// The engine's process-wide state, reset in one call: time, clock, screen, input, the pointer event
// system and UI settings, configuration, preferences, localisation, content packs, HTTP, device
// services and audio. A test fixture calls it before and after a game so each starts as a fresh
// process would. A module that adds process-wide state exposes a reset and is listed here.
// Kept across it: the data and resource folders (set by whoever starts the game), the log, caches
// of immutable assets (fonts, shaders) and the worker pools.
namespace engine {

struct ProcessState {
    static void Reset();
};

}  // namespace engine
