/*
 * Maintains the recent colours on the My Colors page, newest first. The swatches themselves are
 * the storage: PushFront moves their colours along by one and writes the new colour at the front.
 * AddColor pushes only a colour that is not there yet, while AddColorAndSwitchToMyColorsPalette
 * pushes without that check, opens the page and selects the front swatch.
 */
#include "game/coloring/PipetteTool.h"

#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/FreeModePaletteButton.h"

namespace game::coloring {

namespace {
// Alpha is not compared, so (10, 20, 30, 255) and (10, 20, 30, 0) count as the same colour.
bool SameRgb(engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

bool PipetteTool::SameColor(const GradientColor& a, const GradientColor& b) {
    return SameRgb(a.firstColor, b.firstColor) && SameRgb(a.secondColor, b.secondColor);
}

void PipetteTool::PushFront(const GradientColor& color) {
    FreeModePalette* p = freeModePalette.get();
    if (!p) return;
    // Goes from the last swatch down so that each colour is copied before it is overwritten: A, B,
    // C with a new N becomes N, A, B, and the oldest drops out. Going upwards would spread A over
    // the whole row.
    for (int i = FreeModePalette::kMyColorsCount - 1; i >= 1; --i) {
        auto* to = p->Swatch(PaletteType::MyColors, 0, i);
        auto* from = p->Swatch(PaletteType::MyColors, 0, i - 1);
        if (to && from) to->SetNewColor(from->color);
    }
    if (auto* first = p->Swatch(PaletteType::MyColors, 0, 0)) first->SetNewColor(color);
}

void PipetteTool::AddColor(const GradientColor& color) {
    FreeModePalette* p = freeModePalette.get();
    if (!p || color.isTexture()) return;
    for (int i = 0; i < FreeModePalette::kMyColorsCount; ++i) {
        auto* s = p->Swatch(PaletteType::MyColors, 0, i);
        if (s && !s->color.isTexture() && SameColor(s->color, color)) {
            // A colour already in the row keeps its place and only becomes the current one.
            p->SetCurrentMyColorId(i);
            return;
        }
    }
    PushFront(color);
    p->SetCurrentMyColorId(0);
}

void PipetteTool::AddColorAndSwitchToMyColorsPalette(const GradientColor& color, ColorAction onClick) {
    FreeModePalette* p = freeModePalette.get();
    if (!p || color.isTexture()) return;
    p->OnMyColorsPaletteClick();
    PushFront(color);
    auto* first = p->Swatch(PaletteType::MyColors, 0, 0);
    if (first) {
        first->InitPipetteColor(std::move(onClick));
        first->SetSelectedState(true);
    }
    if (auto* f = p->_freeManager.get(); f && f->Data) f->Data->CurrentGradient = color;
    p->SetCurrentMyColorId(0);
}

void PipetteTool::UnselectColors() {
    FreeModePalette* p = freeModePalette.get();
    if (!p) return;
    for (int i = 0; i < FreeModePalette::kMyColorsCount; ++i)
        if (auto* s = p->Swatch(PaletteType::MyColors, 0, i)) s->SetSelectedState(false);
}

}  // namespace game::coloring
