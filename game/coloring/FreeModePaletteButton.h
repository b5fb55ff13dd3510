#pragma once
// One swatch of a palette page or of the recent colours: a two-colour gradient through its own copy
// of the gradient material ("_ColorFrom", "_ColorTo"), or a pattern through its preview. It reports
// taps with its colour and place, and shows selection by growing its centre circle.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/coloring/GradientColor.h"
#include "game/coloring/PaletteType.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class FreeModePaletteButton : public engine::Component,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler {
public:
    VELMO_CLONEABLE(FreeModePaletteButton)
    static constexpr float kSelectSeconds = 0.2f;

    // Colour, page id, swatch id, kind, locked (always false: every colour is usable).
    using ClickAction = std::function<void(const GradientColor&, int, int, PaletteType, bool)>;

    std::shared_ptr<engine::Material> templateMaterial;
    engine::Ref<engine::ui::Image> colorImage;
    engine::Ref<engine::ui::RectTransform> centerCircle;
    // The image's sprite while it shows a gradient (its alpha shapes the swatch).
    std::shared_ptr<engine::Texture> gradientSprite;

    GradientColor color;
    PaletteType type = PaletteType::None;
    std::function<void()> OnTouchButton;
    std::function<void()> OnReleaseButton;

    void Init(ClickAction onClick);
    void InitPipetteColor(std::function<void(const GradientColor&)> onClick);
    void SetButtonId(int paletteId, int colorId);
    void SetButtonType(PaletteType t) { type = t; }
    void SetSelectedState(bool state);
    void SetNewColor(const GradientColor& newColor);
    void Click();

    bool IsSelected() const { return _isSelected; }
    int paletteId() const { return _paletteId; }
    int colorId() const { return _colorId; }
    engine::ui::Button* button() const;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    int _paletteId = -1;
    int _colorId = -1;
    bool _isSelected = false;
};

}  // namespace game::coloring
