#pragma once
// Weighs the progress of each colour of a by-numbers picture: s x (coloured weight share) +
// (1 - s) x (coloured layer share), s being the "SliderVal" preference held within 0 to 1.
#include <vector>

namespace game::prep {

class ColoringProgress {
public:
    // Reads "SliderVal" (default 0.5).
    explicit ColoringProgress(int colorCount);

    void AddLayer(int color, float weight, bool colored);
    // 0 for a colour out of range; 1 for a colour without layers (nothing is left to colour). A
    // colour of zero total weight is weighed by its layer count alone.
    float GetColorProgress(int color) const;
    // Coloured weight over all weight; 0 when the picture has no weight.
    float GetImageProgress() const;
    float GetSliderValue() const { return s_; }
    // Stores the raw value and uses it held within 0 to 1.
    void SetSliderValue(float value);

private:
    struct PerColor {
        float weight = 0, coloredWeight = 0;
        int layers = 0, coloredLayers = 0;
    };
    std::vector<PerColor> colors_;
    float weight_ = 0, coloredWeight_ = 0;
    float s_ = 0.5f;
};

}  // namespace game::prep
