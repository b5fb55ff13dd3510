#pragma once
// A colouring mode of the scene. The scene controller calls it through these operations; the free
// mode is the one in use.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game::coloring {

class GeneralColoringManager;

class ColoringManager : public engine::Component {
public:
    engine::Ref<GeneralColoringManager> Manager;
    void SetManager(GeneralColoringManager* manager) { Manager = manager; }

    virtual void OnTap(engine::Vec2 worldPos, float offset) = 0;
    virtual void Refresh() = 0;
    virtual void ClearPreviousColoring() = 0;
    virtual void SaveCurrentProgress() = 0;
    virtual int GetCurrentProgress() const = 0;
    virtual void ReproduceColoring(std::function<void()> onComplete) = 0;
    virtual void StopReproduceColoring() = 0;
    // True makes this the scene's current mode.
    virtual void SetModeState(bool state);
    // The win sound, the scene's finish sequence, then a save.
    virtual void FinishLevel();
};

}  // namespace game::coloring
