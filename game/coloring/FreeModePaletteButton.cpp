/*
 * Turns taps on a swatch's button into reports of its colour, and redraws the swatch as a gradient
 * or a pattern. Init or InitPipetteColor installs the listener, which calls the owner's closure
 * and then selects the swatch. A colour change on a selected swatch runs through that same
 * listener, so the owner hears of it as of a tap.
 */
#include "game/coloring/FreeModePaletteButton.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::coloring {

engine::ui::Button* FreeModePaletteButton::button() const {
    return GetComponent<engine::ui::Button>();
}

// Adds its listener without clearing earlier ones, so a second call makes each tap report twice;
// InitPipetteColor clears first and replaces whatever was there.
void FreeModePaletteButton::Init(ClickAction onClick) {
    auto* b = button();
    if (!b) return;
    engine::Ref<FreeModePaletteButton> self(this);
    b->onClick.Add([self, onClick] {
        auto* s = self.get();
        if (!s) return;
        // The closure may change this swatch's colour: hand over a copy.
        const GradientColor c = s->color;
        if (onClick) onClick(c, s->_paletteId, s->_colorId, s->type, false);
        // Looked up anew because the closure may have destroyed the swatch.
        if (auto* again = self.get()) again->SetSelectedState(true);
    });
}

void FreeModePaletteButton::InitPipetteColor(std::function<void(const GradientColor&)> onClick) {
    auto* b = button();
    if (!b) return;
    b->onClick.RemoveAll();
    engine::Ref<FreeModePaletteButton> self(this);
    b->onClick.Add([self, onClick] {
        auto* s = self.get();
        if (!s) return;
        const GradientColor c = s->color;
        if (onClick) onClick(c);
        if (auto* again = self.get()) again->SetSelectedState(true);
    });
}

void FreeModePaletteButton::SetButtonId(int paletteId, int colorId) {
    _paletteId = paletteId;
    _colorId = colorId;
}

// Does nothing while the button is not interactable or the state is unchanged. The second case
// also keeps a repeated click on a selected swatch from restarting the animation.
void FreeModePaletteButton::SetSelectedState(bool state) {
    auto* b = button();
    if ((b && !b->interactable()) || state == _isSelected) return;
    _isSelected = state;
    if (auto* circle = centerCircle.get()) {
        engine::Node* n = circle->node();
        // A scale tween still running from the opposite change would otherwise compete with the
        // new one.
        engine::Tweens::Kill(n);
        const float s = state ? 1.0f : 0.0f;
        engine::Tweens::Scale(n, engine::Vec3{s, s, 1}, kSelectSeconds);
    }
}

void FreeModePaletteButton::SetNewColor(const GradientColor& newColor) {
    if (auto* img = colorImage.get()) {
        if (type == PaletteType::Texture || (type == PaletteType::MyColors && newColor.isTexture())) {
            img->SetMaterial(nullptr);
            img->SetTexture(newColor.texturePreview ? newColor.texturePreview->texture : nullptr);
        } else {
            // The material is made once and then reused; writing into the shared template would
            // recolour other swatches.
            if (img->HasDefaultMaterial())
                img->SetMaterial(templateMaterial ? std::make_shared<engine::Material>(*templateMaterial)
                                                  : std::make_shared<engine::Material>());
            img->SetTexture(gradientSprite);
            img->material()->SetColor("_ColorFrom", newColor.firstColor.ToColor());
            img->material()->SetColor("_ColorTo", newColor.secondColor.ToColor());
        }
    }
    // Must be stored before the click below, because the listener reads it from here.
    color = newColor;
    // A selected swatch sends its new colour through the tap path again.
    if (_isSelected) Click();
}

void FreeModePaletteButton::Click() {
    if (auto* b = button()) b->Click();
}

void FreeModePaletteButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (OnTouchButton) OnTouchButton();
}

void FreeModePaletteButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (OnReleaseButton) OnReleaseButton();
}

}  // namespace game::coloring
