#pragma once
// One cell of a sub-palette strip: a growing image with the page's name, standing for one swatch
// page. The selected cell grows and shows its name; the cells around it step aside.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::coloring {

class SubtypePaletteCell : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    // Gradient and Texture cells are wider and move less.
    bool isGradient = false;
    bool isTexture = false;
    engine::Ref<engine::ui::RectTransform> _rectImage;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Text> _textOutline;
    engine::Ref<engine::ui::Button> _buttonImage;
    std::function<void()> OnTouchCell;
    std::function<void()> OnReleaseCell;
    int id = 0;
    float timeToSwitch = 0.4f;
    // Growth of a selected cell and the step aside of its neighbours, in UI units (layout values).
    float selectGrow = 200;
    float wideSelectGrow = 100;
    float sideStep = 100;
    float wideSideStep = 50;
    // On a tablet, where the strips are stretched sideways, the label is narrowed back and a
    // pattern cell's picture is made taller to keep their shapes.
    float tabletLabelScaleX = 0.75f;
    float tabletTextureScaleY = 1.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddListenerOnClick(std::function<void(int)> action, std::function<void()> clickSound);
    void Select();
    void Deselect();
    void MoveLeft();
    void MoveCenter();
    void MoveRight();
    void SetId(int value) { id = value; }
    int GetId() const { return id; }
    bool selected() const { return selected_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

private:
    bool wide() const { return isGradient || isTexture; }
    void MoveTo(float x);
    void FadeLabels(float alpha);
    engine::Vec2 _initImageSize{};
    float centreX_ = 0;
    bool selected_ = false;
};

}  // namespace game::coloring
