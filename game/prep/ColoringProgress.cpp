/*
 * Sums layer weights and counts per colour and for the whole picture as layers are added, and
 * works out the shares on request.
 */
#include "game/prep/ColoringProgress.h"

#include <algorithm>

#include "engine/platform/Preferences.h"

namespace game::prep {

namespace {
constexpr const char* kSliderKey = "SliderVal";
}

// A negative count gives no colours, and the preference is clamped because SetSliderValue stores
// it raw.
ColoringProgress::ColoringProgress(int colorCount)
    : colors_(static_cast<size_t>(std::max(colorCount, 0))),
      s_(std::clamp(engine::Preferences::GetFloat(kSliderKey, 0.5f), 0.0f, 1.0f)) {}

void ColoringProgress::AddLayer(int color, float weight, bool colored) {
    if (color < 0 || color >= static_cast<int>(colors_.size())) return;
    PerColor& c = colors_[static_cast<size_t>(color)];
    c.weight += weight;
    c.layers += 1;
    weight_ += weight;
    if (colored) {
        c.coloredWeight += weight;
        c.coloredLayers += 1;
        coloredWeight_ += weight;
    }
}

float ColoringProgress::GetColorProgress(int color) const {
    if (color < 0 || color >= static_cast<int>(colors_.size())) return 0.0f;
    const PerColor& c = colors_[static_cast<size_t>(color)];
    if (c.layers == 0) return 1.0f;
    const float byCount = static_cast<float>(c.coloredLayers) / static_cast<float>(c.layers);
    if (c.weight <= 0.0f) return byCount;
    // With s_ at 0.5, a coloured layer of weight 9 and an uncoloured one of weight 1 give 0.5 x
    // 0.9 + 0.5 x 0.5 = 0.7.
    return s_ * (c.coloredWeight / c.weight) + (1.0f - s_) * byCount;
}

// Goes by weight alone; the slider has no effect here.
float ColoringProgress::GetImageProgress() const { return weight_ > 0.0f ? coloredWeight_ / weight_ : 0.0f; }

void ColoringProgress::SetSliderValue(float value) {
    engine::Preferences::SetFloat(kSliderKey, value);
    s_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace game::prep
