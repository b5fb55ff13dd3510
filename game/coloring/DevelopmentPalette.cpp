/*
 * Holds one chosen swatch and one tool, and passes them on to the painter, the highlights and the
 * scene's callbacks. Pick stores the index before it selects a tool, because SelectTool reads the
 * colour back through GetCurColor. SelectTool returns at once when the tool is unchanged, so the
 * painter is updated separately where only the colour changed under the brush.
 */
#include "game/coloring/DevelopmentPalette.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/coloring/PaintController.h"

namespace game::coloring {

void DevelopmentPalette::Init(ClickAction onClick) {
    onClick_ = std::move(onClick);
    // A later call replaces the callback but keeps the chosen swatch and tool.
    if (initialized_) return;
    current_ = 0;
    // The tool starts as None, so this first selection passes the unchanged-tool check and reaches
    // the painter.
    SelectTool(swatches.empty() || !swatches[0].isTexture() ? ToolType::Fill : ToolType::Texture);
    Light();
    initialized_ = true;
}

void DevelopmentPalette::SelectTool(ToolType tool) {
    if (tool == tool_) return;
    // Only colouring tools are remembered: going from Brush to Erase to Pipette still returns to
    // Brush.
    if (tool_ != ToolType::Erase && tool_ != ToolType::Pipette && tool_ != ToolType::None) previous_ = tool_;
    tool_ = tool;
    ApplyPaintTool();
    Light();
    if (setEnabledPainting) setEnabledPainting(IsPaintingTool(tool));
}

void DevelopmentPalette::ApplyPaintTool() {
    if (auto* p = PaintController::Instance()) p->ApplyTool(tool_, GetCurColor(), brushSize);
}

void DevelopmentPalette::ReturnPreviousColoringTool(bool) {
    SelectTool(previous_);
}

GradientColor DevelopmentPalette::GetCurColor() const {
    // White stands in when there are no swatches, so SelectTool works with an empty palette.
    if (current_ < 0 || current_ >= static_cast<int>(swatches.size())) return GradientColor::White();
    return swatches[current_];
}

void DevelopmentPalette::SelectCurColor() {
    Light();
}

std::shared_ptr<engine::Texture> DevelopmentPalette::GetColorTextureByName(const std::string& name) const {
    for (const auto& s : swatches)
        if (s.isTexture() && s.textureName == name) return s.texture;
    return nullptr;
}

void DevelopmentPalette::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(swatches.size())) return;
    // With the eraser on, the new colour is stored but the tool stays; the painter receives the
    // colour at the next tool change.
    current_ = index;
    const GradientColor& c = swatches[index];
    // A pattern fills with the texture tool; anything else with the fill tool.
    if (tool_ != ToolType::Brush && tool_ != ToolType::Erase)
        SelectTool(c.isTexture() ? ToolType::Texture : ToolType::Fill);
    else if (tool_ == ToolType::Brush)
        ApplyPaintTool();
    Light();
    if (onClick_) onClick_(c, false);
}

void DevelopmentPalette::UpdateUndoRedo(bool undoReady) {
    if (auto* b = undoButton.get()) b->SetInteractable(undoReady);
}

void DevelopmentPalette::ShowUi() {
    if (auto* p = panel.get()) p->SetActive(true);
}

void DevelopmentPalette::HideUi() {
    if (auto* p = panel.get()) p->SetActive(false);
}

void DevelopmentPalette::Light() {
    for (size_t i = 0; i < selectionFrames.size(); ++i)
        if (auto* f = selectionFrames[i].get()) f->node()->SetActive(static_cast<int>(i) == current_);
    for (auto& [tool, image] : toolImages)
        if (auto* im = image.get()) im->SetColor(tool == tool_ ? toolActiveColor : toolColor);
}

std::shared_ptr<engine::Texture> DevelopmentPalette::MakePattern(const std::string& name, const std::string& kind,
                                                                 engine::Color32 a, engine::Color32 b, int size) {
    size = std::max(size, 4);
    auto t = std::make_shared<engine::Texture>(size, size, a);
    engine::Image& img = t->EditImage();
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool second = false;
            if (kind == "stripes") {
                // Taking the sum modulo the size lets the diagonals run on across repeated tiles.
                // At size 8, pixel (5, 4) gives 9 % 8 = 1, below 4, so it takes the second colour.
                second = ((x + y) % size) < size / 2;
            } else if (kind == "dots") {
                // Distances are taken from pixel centres, which keeps the dot symmetric; at size
                // 10 its radius is 3.
                float dx = x + 0.5f - half, dy = y + 0.5f - half;
                second = std::sqrt(dx * dx + dy * dy) < size * 0.3f;
            } else {
                // Any other kind ends up here as a checker, with two opposite quarters in the
                // second colour.
                second = (x < size / 2) != (y < size / 2);
            }
            if (second) img.At(x, y) = b;
        }
    t->SetWrapMode(engine::WrapMode::Repeat);
    t->SetName(name);
    return t;
}

}  // namespace game::coloring
