/*
 * Holds the colour and shape of the brush for whichever layer is being painted. A chosen colour
 * restarts the swing from its first colour, and Update then advances the swing while brush input
 * is on and a layer is registered as painting. The layer's painter reads the brush on its next
 * hit, so a colour change shows in later dabs.
 */
#include "game/coloring/PaintController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/coloring/InputController.h"
#include "game/coloring/PaintConfig.h"
#include "game/coloring/PaintManager.h"

namespace game::coloring {

void PaintController::ApplyConfig(const PaintConfig& config) {
    brush.minSize = config.minSize;
    brush.hardness = config.hardness;
    brush.spacing = config.spacing;
    brush.Size(brush.Size());
    speed = config.speed;
}

void PaintController::SetEnabledPainting(bool enabled) {
    if (auto* input = InputController::Instance()) input->isEnabled = enabled;
}

void PaintController::SetColor(const GradientColor& color) {
    gradient = color;
    timeCounter = 0;
    pendingTime_ = 0;
    brush.color = color.firstColor.ToColor();
}

void PaintController::Swing(float deltaSeconds) {
    skipFrame = !skipFrame;
    pendingTime_ += deltaSeconds;
    if (skipFrame) return;
    timeCounter += pendingTime_ * speed;
    pendingTime_ = 0;
    // Folds the counter into 0 to 1 and back: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives
    // 0.
    const float w = 1.0f - std::fabs(std::fmod(timeCounter, 2.0f) - 1.0f);
    brush.color = engine::Color::Lerp(gradient.firstColor.ToColor(), gradient.secondColor.ToColor(), w);
}

void PaintController::Update() {
    const auto* input = InputController::Instance();
    if (!input || !input->isEnabled || !paintingManager) return;
    Swing(static_cast<float>(engine::Time::Delta()));
}

}  // namespace game::coloring
