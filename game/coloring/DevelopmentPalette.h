#pragma once
// A stand-in for the palette panel until it lands: one row of swatches (plain colours, gradients
// and patterns from the configuration) and the tool the last pick implies (Fill for a colour,
// Texture for a pattern). It reports itself initialised at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/coloring/ColoringPalette.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game::coloring {

class DevelopmentPalette : public ColoringPalette {
public:
    static constexpr const char* TAG = "[DevPalette] ";

    std::vector<GradientColor> swatches;
    // One frame per swatch, lit for the chosen one.
    std::vector<engine::Ref<engine::ui::Image>> selectionFrames;
    engine::Ref<engine::ui::Button> undoButton;
    engine::Ref<engine::Node> panel;
    // Tool buttons and their looks (Fill, Brush, Erase), and the brush size they paint with.
    std::vector<std::pair<ToolType, engine::Ref<engine::ui::Image>>> toolImages;
    engine::Color toolColor, toolActiveColor;
    float brushSize = 0.07f;

    void Init(ClickAction onClick) override;
    bool palettesInitialized() const override { return initialized_; }
    ToolType CurrentTool() const override { return tool_; }
    void SelectTool(ToolType tool) override;
    void ReturnPreviousColoringTool(bool playSound) override;
    GradientColor GetCurColor() const override;
    void SelectCurColor() override;
    std::shared_ptr<engine::Texture> GetColorTextureByName(const std::string& name) const override;
    void UpdateUndoRedo(bool undoReady) override;
    void ShowUi() override;
    void HideUi() override;

    // A swatch tap.
    void Pick(int index);
    int current() const { return current_; }

    // A tileable pattern of two colours: "stripes", "dots" or "checker".
    static std::shared_ptr<engine::Texture> MakePattern(const std::string& name, const std::string& kind,
                                                        engine::Color32 a, engine::Color32 b, int size);

private:
    void Light();
    // The painter follows the tool, its colour and the brush size.
    void ApplyPaintTool();
    ClickAction onClick_;
    bool initialized_ = false;
    int current_ = 0;
    ToolType tool_ = ToolType::None;
    ToolType previous_ = ToolType::Fill;
};

}  // namespace game::coloring
