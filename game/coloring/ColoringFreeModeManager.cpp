/*
 * Runs free colouring around one model, Data, which fills, strokes, undo, saving and replay share;
 * it is null until Init finds a picture, and the methods that need it check for that. A tap goes
 * through OnTap to DoFloodFill, which changes the model first and then animates the meshes to
 * match. Undo takes the same path backwards. The base-class steps at the top register the active
 * mode and save before finishing. Callbacks given to the palette, selector and pipette hold a Ref
 * to this manager and check it before use.
 */
#include "game/coloring/ColoringFreeModeManager.h"

#include "game/coloring/CustomTouchCamera.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/ColorSelectorManager.h"
#include "game/coloring/ColoringPalette.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PipetteManager.h"
#include "game/coloring/PreviewManager.h"
#include "game/coloring/SplashesPool.h"
#include "game/coloring/ToolType.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/geometry/ColoringConsts.h"
#include "game/geometry/SVGLayersColorsModifier.h"
#include "game/geometry/SvgUtils.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

using engine::Log;

namespace {

void PlayClickSound() {
    if (auto* g = GeneralColoringManager::Instance.get()) g->PlayClick();
}

}  // namespace

// Only switching on registers this mode as the current one; switching off leaves the registration
// alone.
void ColoringManager::SetModeState(bool state) {
    if (state)
        if (auto* m = Manager.get()) m->SetCurrentManager(this);
}

// SaveCurrentProgress is virtual, so the save that runs here is the concrete mode's own.
void ColoringManager::FinishLevel() {
    if (auto* gm = core::GameManager::Instance.get())
        if (auto* s = gm->soundVibroManager.get()) s->PlayWin();
    // Saved before the finish starts the replay: a save during a replay keeps the old preview.
    SaveCurrentProgress();
    if (auto* m = Manager.get()) m->FinishLevel();
}

std::optional<FreeModePreservationData> ColoringFreeModeManager::LoadPrevData() {
    auto path = utils::Pathes::GetPathToDataFreeMode();
    if (!path) return std::nullopt;
    return FreeModePreservationData::Load(*path);
}

// The order matters: the model must exist before the pipette and the meshes, which are both handed
// parts of it, and the starting colour is read only once the palette has been initialised. The two
// start notifications come last, when everything is in place. Without a picture nothing is set up.
void ColoringFreeModeManager::Init() {
    auto* m = Manager.get();
    if (!m || !m->Picture()) return;
    const engine::VectorPicture& asset = *m->Picture();
    auto loaded = LoadPrevData();
    Data = std::make_unique<FreeModeData>(asset.layers, std::move(loaded));
    engine::Ref<ColoringFreeModeManager> self(this);
    InitPipette();
    if (auto* sel = selectorManager.get())
        sel->Init([self](const GradientColor& c) {
            auto* f = self.get();
            if (!f) return;
            Log::Info("Click on selected color");
            PlayClickSound();
            if (f->Data) f->Data->CurrentGradient = c;
        });
    if (auto* ui = uiManager.get())
        ui->Init([self](const GradientColor& c, bool locked) {
            if (auto* f = self.get()) f->OnPaletteClick(c, locked);
        });
    if (auto* mm = meshesManager.get()) mm->Init(asset, *Data->PreservationData);
    if (auto* ui = uiManager.get()) Data->CurrentGradient = ui->GetCurColor();
    UpdateUndoRedo();
    if (onFreeModeInitialized) onFreeModeInitialized();
    onStartColoringEvent.Invoke();
}

// The locked flag is not used here. Choosing a colour with the eraser active returns to the
// previous colouring tool, and the colour is stored after that switch so that it is the one left
// current.
void ColoringFreeModeManager::OnPaletteClick(const GradientColor& color, bool) {
    PlayClickSound();
    if (auto* ui = uiManager.get(); ui && ui->CurrentTool() == ToolType::Erase) ui->ReturnPreviousColoringTool(false);
    if (Data) Data->CurrentGradient = color;
}

// The pipette receives Data as a raw pointer, so this has to run again whenever Data is replaced.
void ColoringFreeModeManager::InitPipette() {
    auto* p = pipetteManager.get();
    auto* m = Manager.get();
    if (!p || !m) return;
    engine::Ref<ColoringFreeModeManager> self(this);
    p->Init(
        m->Picture(), Data.get(), this, m->ColorsModifier(),
        [](bool on) { Log::Info(std::string("Set active pipette - ") + (on ? "True" : "False")); },
        [self](const GradientColor& c) {
            auto* f = self.get();
            if (!f) return;
            Log::Info("Do Pipette.");
            PlayClickSound();
            if (f->Data) f->Data->CurrentGradient = c;
            // One pick ends the pipette, so the next tap fills again.
            if (auto* pm = f->pipetteManager.get()) pm->SetPipetteState(false);
        });
}

bool ColoringFreeModeManager::IsPipetteActive() const {
    const auto* p = pipetteManager.get();
    return p && p->IsPipetteActive();
}

void ColoringFreeModeManager::UpdateUndoRedo() {
    if (auto* ui = uiManager.get()) ui->UpdateUndoRedo(Data && Data->PreservationData->UndoReady());
}

// With the pipette active a tap fills nothing, but the undo button is still refreshed and
// onTapClick still runs.
void ColoringFreeModeManager::OnTap(engine::Vec2 worldPos, float offset) {
    if (!IsPipetteActive()) DoFloodFill(worldPos, offset);
    UpdateUndoRedo();
    if (onTapClick) onTapClick();
}

void ColoringFreeModeManager::DoFloodFill(engine::Vec2 worldPos, float offset) {
    auto* m = Manager.get();
    auto* mm = meshesManager.get();
    if (!m || !m->Picture() || !Data || !mm) return;
    const auto& layers = m->Picture()->layers;
    int layer = geometry::SvgUtils::GetUncoloredLayerAtPoint(layers, worldPos, offset);
    if (layer < 0) return;
    // The index comes from the picture's layers, so it is checked against the model's own list
    // before use.
    if (layer >= static_cast<int>(Data->PreservationData->colors.size())) return;
    // When the model declines the fill, there is no splash, no animation and no new recent colour.
    if (!Data->DoFloodFillLayerId(layer, worldPos)) return;
    const GradientColor color = Data->CurrentGradient;
    if (auto* splashes = m->Splashes()) {
        auto* cam = m->touchCamera.get();
        // The splash scales with the zoom: an orthographic size of 2.5 with camZoomMax at 10 gives
        // 0.25. Without a usable camera it is 1.
        const float scale = cam && cam->camZoomMax > 0 ? cam->orthographicSize() / cam->camZoomMax : 1.0f;
        splashes->Spawn({worldPos.x, worldPos.y, 0}, scale, color.firstColor);
    }
    // The back mesh copies the front's gradient, tap position and texture scale before the front
    // takes the new colour. Recolouring the front first would put the new colour on both, and the
    // dissolve would have no old look to show.
    FrontMeshStruct back = mm->CreateBackMesh(layer);
    mm->SetGradientToBackMesh(back, mm->GetGradientFrontMesh(layer));
    mm->SetTapPositionToBackMesh(back, mm->GetTapPositionFrontMesh(layer));
    mm->SetTextureScaleToBackMesh(back, mm->GetTextureScaleFrontMesh(layer));
    mm->SetGradientToFrontMesh(layer, color);
    mm->AnimateDissolve(back, layer, worldPos, color, false, -1);
    if (addRecentColor) addRecentColor(color);
}

// Records a stroke already drawn and written as a texture, so no mesh changes here. A layer
// outside the model's texture list is dropped whole, without touching the recent colours.
void ColoringFreeModeManager::AddPaintToPreservationData(int layerId, const std::string& textureName) {
    if (!Data || layerId < 0 || layerId >= static_cast<int>(Data->PreservationData->textures.size())) return;
    Data->PreservationData->PreserveTapOnPaint(layerId, textureName);
    // An eraser stroke paints white, not a colour the player chose.
    if (auto* ui = uiManager.get(); addRecentColor && !(ui && ui->CurrentTool() == ToolType::Erase))
        addRecentColor(Data->CurrentGradient);
    UpdateUndoRedo();
}

void ColoringFreeModeManager::DoUndo() {
    if (!Data || !Data->PreservationData->UndoReady()) return;
    PlayClickSound();
    // The model steps back first and fills both: last is the action taken away, previous the one
    // the layer returns to. Which of the two are paint decides how the meshes follow.
    FreeModeTap last, previous;
    Data->DoUndo(last, previous);
    const int layer = last.layerId;
    auto* mm = meshesManager.get();
    if (mm) {
        if (last.isPaint) {
            // Stroke over stroke: the earlier texture replaces the undone one. Stroke over a fill:
            // dropping the painting is enough to leave the fill showing.
            if (previous.isPaint)
                mm->LoadPaintTexture(layer, previous.textureName);
            else
                mm->ReleasePainting(layer);
        } else if (previous.isPaint) {
            // A fill undone over a stroke needs two things back, the colour under the stroke and
            // the stroke itself. After a red fill, stroke A and a blue fill, undo dissolves to the
            // layer's last fill, red, and then loads A's texture. The previous tap is paint, so
            // the colour has to be looked up separately.
            FreeModeTap fill = Data->GetLastFillTapInLayer(layer);
            FrontMeshStruct back = mm->CreateBackMesh(layer);
            mm->SetTextureScaleToBackMesh(back, mm->GetTextureScaleFrontMesh(layer));
            mm->SetGradientToBackMesh(back, fill.color);
            mm->AnimateDissolve(back, layer, fill.tapPos, fill.color, true, -1);
            mm->LoadPaintTexture(layer, previous.textureName);
        } else {
            // Fill over fill: the layer dissolves back to the previous colour from the previous
            // tap's position.
            FrontMeshStruct back = mm->CreateBackMesh(layer);
            mm->SetTextureScaleToBackMesh(back, mm->GetTextureScaleFrontMesh(layer));
            mm->SetGradientToBackMesh(back, previous.color);
            mm->AnimateDissolve(back, layer, previous.tapPos, previous.color, true, -1);
        }
    }
    UpdateUndoRedo();
    onUndoClick.Invoke();
}

void ColoringFreeModeManager::Refresh() {
    // Runs while the old model still exists, because it does nothing when Data is null.
    ClearPreviousColoring();
    // The saved file goes too, or the next Init would load the discarded colouring again.
    if (auto path = utils::Pathes::GetPathToDataFreeMode(); path && engine::Files::Exists(*path))
        engine::Files::Delete(*path);
    auto* m = Manager.get();
    if (m && m->Picture()) {
        // This assignment destroys the old model, so the pipette is set up again below with the
        // new pointer.
        Data = std::make_unique<FreeModeData>(m->Picture()->layers, std::nullopt);
        if (auto* ui = uiManager.get()) Data->CurrentGradient = ui->GetCurColor();
        InitPipette();
    }
    onRefreshClick.Invoke();
    if (auto* mm = meshesManager.get()) mm->Refresh();
    if (m)
        if (auto* cam = m->touchCamera.get()) cam->RefreshCamera();
    UpdateUndoRedo();
}

// Paints the picture's own colours white, one entry for each of the modifier's svgColors; the
// recorded actions in Data are not changed.
void ColoringFreeModeManager::ClearPreviousColoring() {
    if (!Data) return;
    if (auto* m = Manager.get())
        if (auto* c = m->ColorsModifier())
            c->SetCustomColors(std::vector<engine::Color32>(c->svgColors.size(), geometry::ColoringConsts::WhiteColor32));
}

void ColoringFreeModeManager::SaveCurrentProgress() {
    if (!Data) return;
    // The model is saved even during a replay; only the preview picture is held back.
    Data->SaveCurrentData();
    auto* m = Manager.get();
    // Mid-replay the fronts are partly dissolved: the last preview stays rather than a half-drawn one.
    auto* mm = meshesManager.get();
    const bool replaying = (m && m->isReproduceColoring) || (mm && mm->isReproducing());
    if (m && !replaying)
        if (auto* p = m->previewManager.get()) p->SavePreviewFreeMode();
    if (auto* ui = uiManager.get()) ui->SavePaletteData();
}

int ColoringFreeModeManager::GetCurrentProgress() const {
    return Data ? Data->GetProgress() : 0;
}

// Needs at least as many recorded user actions as taps: 5 taps with 3 actions cannot be replayed,
// 5 with 5 can.
bool ColoringFreeModeManager::CanShowReproduction() const {
    Log::Info("Coloring Progress = " + std::to_string(GetCurrentProgress()));
    return Data && Data->PreservationData->userActions.size() >= Data->PreservationData->taps.size();
}

void ColoringFreeModeManager::ReproduceColoring(std::function<void()> onComplete) {
    auto* mm = meshesManager.get();
    if (!mm || !CanShowReproduction()) {
        // Completion is reported at once when no replay can start, so a caller waiting for it is
        // not left hanging.
        if (onComplete) onComplete();
        return;
    }
    // A copy is kept before the original is moved away, because StopReproduceColoring has to pass
    // the same callback on.
    onReproduceColoringComplete_ = onComplete;
    mm->ReproduceColoring(*Data->PreservationData, std::move(onComplete));
}

void ColoringFreeModeManager::StopReproduceColoring() {
    if (auto* mm = meshesManager.get(); mm && Data)
        mm->CancelReproducing(*Data->PreservationData, onReproduceColoringComplete_);
}

void ColoringFreeModeManager::SetModeState(bool state) {
    ColoringManager::SetModeState(state);
    if (!state) return;
    if (auto* ui = uiManager.get()) ui->ShowUi();
    // Has an effect only once Init has built the model; before that it returns at once.
    ClearPreviousColoring();
}

void ColoringFreeModeManager::FinishLevel() {
    // The base step saves the progress, palette included, before the interface is hidden.
    ColoringManager::FinishLevel();
    if (auto* ui = uiManager.get()) ui->HideUi();
}

void ColoringFreeModeManager::OnWorkDoneButtonClick() {
    PlayClickSound();
    // Leave the eraser first: going back to the brush afterwards would turn brush input on again
    // under the finish screen.
    if (auto* ui = uiManager.get(); ui && ui->CurrentTool() == ToolType::Erase) {
        ui->ReturnPreviousColoringTool(false);
        ui->SelectCurColor();
    }
    FinishLevel();
}

// Undoes the finish in order: finish canvas, camera, colouring interface, music, and last the
// general manager's return to colouring.
void ColoringFreeModeManager::OnBackToWorkButtonClick() {
    onBackToWorkClickEvent.Invoke();
    // Back from the finish, which switched the camera off: it comes back zoomed out.
    if (auto* m = Manager.get()) {
        auto* finish = m->finishScreenManager.get();
        const bool wasShown = finish && finish->HideFinishCanvas();
        // The camera is reset only if the finish canvas was up or the camera is off; otherwise the
        // player's zoom and position stay.
        if (auto* cam = m->touchCamera.get(); cam && (wasShown || !cam->enabled())) cam->RefreshCamera();
    }
    if (auto* ui = uiManager.get()) ui->ShowUi();
    if (auto* gm = core::GameManager::Instance.get())
        if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(false);
    if (auto* m = Manager.get()) m->ContinueColoring();
}

// An unknown layer, or no model yet, gives a default gradient instead of reading out of range.
GradientColor ColoringFreeModeManager::FindGradientColorById(int layerId) const {
    if (!Data || layerId < 0 || layerId >= static_cast<int>(Data->PreservationData->colors.size())) return {};
    return Data->PreservationData->colors[layerId];
}

void ColoringFreeModeManager::ClearMeshes() {
    if (auto* mm = meshesManager.get()) mm->RemoveAllMeshes();
}

void ColoringFreeModeManager::ClearPalettes() {
    if (auto* ui = uiManager.get()) ui->ClearPalette();
}

}  // namespace game::coloring
