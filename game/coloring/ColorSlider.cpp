/*
 * Tints the slider's background material and handle with one colour, skipping whichever is absent.
 */
#include "game/coloring/ColorSlider.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game::coloring {

void ColorSlider::SetColor(float r, float g, float b, float a) {
    // The handle's image is looked up once, on the first call, so Slider and its handle must be
    // assigned before then.
    if (!_inited) {
        _inited = true;
        if (auto* s = Slider.get(); s && s->handleRect)
            _handleImage = s->handleRect->node()->GetComponent<engine::ui::Image>();
    }
    const engine::Color c(r, g, b, a);
    if (auto* bg = background.get(); bg && bg->material()) bg->material()->SetColor("_ColorFrom", c);
    if (auto* h = _handleImage.get()) h->SetColor(c);
}

}  // namespace game::coloring
