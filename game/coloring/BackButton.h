#pragma once
// Back to the menu: stops a running replay, saves the picture, starts the clean-up of stroke files
// the picture no longer names and loads the menu behind the transition overlay (after an
// interstitial when one may be shown). The colouring scene's back button and the exit dialog use
// it; without a scene controller (another screen) the menu loads without saving or waiting.
//
// Ordering: a stroke the painting engine is still finishing is waited for before the save, so the
// save names it and the clean-up keeps its file; the menu loads only once the clean-up is over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::coloring {

class GeneralColoringManager;

class BackButton : public engine::Component {
public:
    static constexpr const char* TAG = "[Back Button] ";
    // Longest wait for a stroke still being written before saving without it.
    static constexpr double kPaintWaitSeconds = 5;

    engine::Ref<GeneralColoringManager> coloringManager;

    virtual void OnBackButtonClick();
    // True from the press until the scene goes.
    bool isLeaving() const { return leaving_; }

private:
    engine::Routine SaveWhenPaintIsDone(engine::Ref<GeneralColoringManager> manager);
    static engine::Routine GoToMenu(engine::Ref<GeneralColoringManager> manager, bool withAd);
    static void SaveAndCleanUp(GeneralColoringManager& manager);
    static void LoadMenu();

    bool leaving_ = false;
};

}  // namespace game::coloring
