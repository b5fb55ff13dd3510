#pragma once
// What the dialogs reach above their own layer: the colouring scene's brush input and the click
// sound. The colouring scene and the app manager fill these in; empty means "not there", so outside
// the colouring scene nothing is paused or resumed.
#include <functional>

namespace game::dialogs {

struct DialogHooks {
    // GeneralColoringManager::StopColoring / ContinueColoring while that controller exists.
    static inline std::function<void()> stopColoring;
    static inline std::function<void()> continueColoring;
    // SoundsVibroManager::PlayClick.
    static inline std::function<void()> playClick;

    static void Reset() {
        stopColoring = nullptr;
        continueColoring = nullptr;
        playClick = nullptr;
    }
};

}  // namespace game::dialogs
